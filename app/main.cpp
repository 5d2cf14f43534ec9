// The demo host program: opens the module in a portrait phone-sized window, sends it a
// configuration, and either runs a script against it, takes a tour of its pages, or stays open.
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <fstream>
#include <iostream>

#include "demo_host.h"
#include "script_runner.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("kest-demo");

  QCommandLineParser parser;
  parser.setApplicationDescription("Demo host of the movement-health module");
  parser.addHelpOption();
  const QCommandLineOption configOption("config", "Send the configuration in FILE as getResult.",
                                        "FILE");
  const QCommandLineOption scriptOption("script", "Run the commands in FILE (- for stdin).",
                                        "FILE");
  const QCommandLineOption tourOption("tour", "Write a screenshot of every page into DIR.", "DIR");
  parser.addOption(configOption);
  parser.addOption(scriptOption);
  parser.addOption(tourOption);
  parser.process(app);

  kest::demo::DemoHost host(std::cout);
  host.view().show();
  kest::demo::ScriptRunner runner(host, std::cout);
  if (parser.isSet(configOption) && !runner.runLine("config-file " + parser.value(configOption)))
    return 1;

  if (parser.isSet(scriptOption)) {
    const QString path = parser.value(scriptOption);
    bool ok = false;
    if (path == "-") {
      ok = runner.run(std::cin);
    } else {
      std::ifstream script(path.toStdString());
      if (!script) {
        std::cout << "error cannot read " << path.toStdString() << std::endl;
        return 1;
      }
      ok = runner.run(script);
    }
    if (!ok) return 1;
  }
  if (parser.isSet(tourOption)) {
    const QStringList shots = runner.tour(parser.value(tourOption));
    std::cout << "screenshots " << shots.size() << " in " << parser.value(tourOption).toStdString()
              << std::endl;
  }
  if (parser.isSet(scriptOption) || parser.isSet(tourOption)) {
    if (!host.closeRequested()) host.exit();
    return 0;
  }
  // Interactive: the window stays until the module asks to be closed.
  host.setOnClose([] { QGuiApplication::quit(); });
  return app.exec();
}
