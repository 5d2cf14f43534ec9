// The demo host program: opens the module, sends it a configuration, and leaves it again,
// printing what the module hands back to its host.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <iostream>

#include "demo_host.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("kest-demo");

  QCommandLineParser parser;
  parser.setApplicationDescription("Demo host of the movement-health module");
  parser.addHelpOption();
  QCommandLineOption configOption("config", "Send the configuration in FILE as getResult.",
                                  "FILE");
  parser.addOption(configOption);
  parser.process(app);

  kest::demo::DemoHost host(std::cout);
  if (parser.isSet(configOption)) {
    QFile file(parser.value(configOption));
    if (!file.open(QIODevice::ReadOnly)) {
      std::cout << "error cannot read " << file.fileName().toStdString() << std::endl;
      return 1;
    }
    if (!host.configure(file.readAll().toStdString())) return 1;
  }
  host.exit();
  return host.closeRequested() ? 0 : 1;
}
