// kest-module: the module in a window of its own, for hosts in any language. Its standard input
// and output carry the host channel in frames (docs/embedding.md); everything else it has to
// say goes to standard error.
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "module/module_instance.h"
#include "module_process.h"
#include "script_runner.h"
#include "window_size.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  // A host that stops reading makes writes fail (and the module close) instead of killing it.
  std::signal(SIGPIPE, SIG_IGN);
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("kest-module");

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "The movement-health module in its own window, speaking the host channel in frames over "
      "standard input and output.");
  parser.addHelpOption();
  const kest::demo::WindowOptions windowOptions;
  const QCommandLineOption fullScreenOption("fullscreen", "Open the window full-screen.");
  const QCommandLineOption hiddenOption(
      "hidden", "Start with the window hidden, made ahead; it shows on the host's show request.");
  const QCommandLineOption channelOption(
      "channel-name",
      QStringLiteral("The channel's name (default %1).")
          .arg(QString::fromUtf8(kest::module::kDefaultChannelName.data(),
                                 qsizetype(kest::module::kDefaultChannelName.size()))),
      "NAME");
  const QCommandLineOption scriptOption(
      "script", "Run the demo host's script commands in FILE against the window (a test aid).",
      "FILE");
  windowOptions.addTo(parser);
  parser.addOptions({fullScreenOption, hiddenOption, channelOption, scriptOption});
  // Help and version texts go to standard error: standard output is the channel's.
  if (!parser.parse(QCoreApplication::arguments())) {
    std::cerr << "kest-module: " << parser.errorText().toStdString() << std::endl;
    return kUsageError;
  }
  if (parser.isSet("help")) {
    std::cerr << parser.helpText().toStdString();
    return 0;
  }

  const auto window = windowOptions.read(parser);
  if (const auto* wrong = std::get_if<QString>(&window)) {
    std::cerr << "kest-module: " << wrong->toStdString() << std::endl;
    return kUsageError;
  }
  const auto& choice = std::get<kest::demo::WindowChoice>(window);
  std::ifstream script;
  if (parser.isSet(scriptOption)) {
    script.open(parser.value(scriptOption).toStdString());
    if (!script) {
      std::cerr << "kest-module: cannot read " << parser.value(scriptOption).toStdString()
                << std::endl;
      return kUsageError;
    }
  }

  const std::string channelName = parser.isSet(channelOption)
                                      ? parser.value(channelOption).toStdString()
                                      : std::string(kest::module::kDefaultChannelName);
  kest::demo::ModuleProcess process(channelName, STDIN_FILENO, STDOUT_FILENO, std::cerr,
                                    choice.textScale);
  process.view().window().resize(choice.size);
  QQuickWindow& shown = process.view().window();
  const auto show = [&shown, fullScreen = parser.isSet(fullScreenOption)] {
    if (fullScreen) shown.showFullScreen();
    else shown.show();
  };
  if (parser.isSet(hiddenOption)) process.startHidden(show);
  else show();

  if (script.is_open()) {
    // The script spins the event loop itself, so the channel is served while it runs.
    kest::demo::ScriptRunner runner(process, std::cerr);
    if (!runner.run(script) && !process.exitStatus()) return 1;
  }
  if (const auto status = process.exitStatus()) return *status;
  return app.exec();
}
