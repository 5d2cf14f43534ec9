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
  const QCommandLineOption sizeOption("size", "Open a window W by H (default 390x844).", "WxH");
  const QCommandLineOption textScaleOption(
      "text-scale", "Tell the module the user's text scale F (default 1).", "F");
  parser.addOption(configOption);
  parser.addOption(scriptOption);
  parser.addOption(tourOption);
  parser.addOption(sizeOption);
  parser.addOption(textScaleOption);
  parser.process(app);

  QSize size = kest::shell::kDefaultWindowSize;
  if (parser.isSet(sizeOption)) {
    const auto given = kest::demo::parseWindowSize(parser.value(sizeOption));
    if (!given) {
      std::cout << "error --size needs WxH, for example 320x568" << std::endl;
      return 1;
    }
    size = *given;
  }
  double textScale = 1.0;
  if (parser.isSet(textScaleOption)) {
    const auto given = kest::demo::parseTextScale(parser.value(textScaleOption));
    if (!given) {
      std::cout << "error --text-scale needs a positive number, for example 2" << std::endl;
      return 1;
    }
    textScale = *given;
  }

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
    if (parser.isSet(sizeOption) || parser.isSet(textScaleOption))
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
