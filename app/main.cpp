// The demo host program: opens the module in a portrait window (390x844 unless given a size), at
// the user's text scale it is given, sends it a configuration, and either runs a script against
// it, takes a tour of its pages, or stays open.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <fstream>
#include <iostream>

#include "demo_host.h"
#include "script_runner.h"
#include "window_size.h"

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
  const QCommandLineOption tourOption(
      "tour",
      "Write a screenshot of every page into DIR (into DIR/WxH when a size or text scale is given).",
      "DIR");
  const kest::demo::WindowOptions windowOptions;
  parser.addOption(configOption);
  parser.addOption(scriptOption);
  parser.addOption(tourOption);
  windowOptions.addTo(parser);
  parser.process(app);

  const auto window = windowOptions.read(parser);
  if (const auto* wrong = std::get_if<QString>(&window)) {
    std::cout << "error " << wrong->toStdString() << std::endl;
    return 1;
  }
  const auto [size, textScale, windowGiven] = std::get<kest::demo::WindowChoice>(window);

  kest::demo::DemoHost host(std::cout, textScale);
  host.view().window().resize(size);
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
    QString folder = parser.value(tourOption);
    if (windowGiven)
      folder = QDir(folder).filePath(kest::demo::screenName(size, textScale));
    const QStringList shots = runner.tour(folder);
    std::cout << "screenshots " << shots.size() << " in " << folder.toStdString() << std::endl;
  }
  if (parser.isSet(scriptOption) || parser.isSet(tourOption)) {
    if (!host.closeRequested()) host.exit();
    return 0;
  }
  // Interactive: the window stays until the module asks to be closed.
  host.setOnClose([] { QGuiApplication::quit(); });
  return app.exec();
}
