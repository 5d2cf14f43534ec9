// An example host: opens the module full-screen on a channel of its own name, sends it a
// configuration, prints the usage counters the module hands back ("receiveResult") and quits
// when the module asks for its view to be closed.
//
//   kest-example-host [CONFIG.json] [--channel NAME] [--exit-after-first-frame]
//
// With --exit-after-first-frame the host runs the module's exit routine once the first frame is
// on screen, as the module's close button would, and exits with status 0 only when the counters
// and the close request both arrived.
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QQuickWindow>
#include <iostream>
#include <memory>
#include <string>

#include "channel/host_endpoint.h"
#include "channel/method_codec.h"
#include "module/method_channel_service.h"
#include "module/module_instance.h"
#include "shell/module_view.h"

namespace {

using kest::channel::Bytes;

// A configuration of the demo's shape, for a backend on the demo's default port.
constexpr const char* kDefaultConfiguration = R"({
  "apiKey": "demo-api-key",
  "userId": "demo-user",
  "apiBaseUrl": "http://127.0.0.1:8765",
  "startingPage": "movement-health-dashboard",
  "primaryColor": "#3E66B9",
  "isAppBarTransparent": false,
  "dashboard_items": ["assessments", "prescriptions", "workout", "minis", "health-score"],
  "workout_categories": [{"name": "Morning Routines", "tags": ["morning"]}]
})";

// The platform's close request: this host quits.
class QuittingNavigator : public kest::module::SystemNavigator {
 public:
  explicit QuittingNavigator(bool& closeRequested) : closeRequested_(closeRequested) {}
  void pop() override {
    std::cout << "close" << std::endl;
    closeRequested_ = true;
    QGuiApplication::quit();
  }

 private:
  bool& closeRequested_;
};

QCoro::Task<Bytes> reply(Bytes bytes) {
  co_return bytes;
}

// The host's side of the module's calls: "receiveResult" carries the counters as JSON text.
QCoro::Task<Bytes> answerModule(const Bytes& message, bool& resultReceived) {
  namespace channel = kest::channel;
  try {
    const channel::MethodCall call = channel::decodeMethodCall(message);
    if (call.method != "receiveResult" || !call.arguments.isString()) return reply({});
    std::cout << "receiveResult " << call.arguments.asString() << std::endl;
    resultReceived = true;
    return reply(channel::encodeSuccessEnvelope({}));
  } catch (const channel::CodecError& error) {
    return reply(channel::encodeErrorEnvelope("malformed-call", error.what()));
  }
}

// Ends the event loop with `status` once it runs (the reply may come before it starts).
void exitSoon(int status) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [status] { QGuiApplication::exit(status); },
      Qt::QueuedConnection);
}

bool readFile(const QString& path, std::string& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  text = file.readAll().toStdString();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("kest-example-host");

  QCommandLineParser parser;
  parser.setApplicationDescription("Example host of the movement-health module");
  parser.addHelpOption();
  parser.addPositionalArgument("config", "The configuration to send (JSON); a demo one if none.");
  const QCommandLineOption channelOption("channel", "The channel's name.", "NAME",
                                         "com.example.host/kest");
  const QCommandLineOption exitOption("exit-after-first-frame",
                                      "Ask the module to leave once its first frame is shown.");
  parser.addOption(channelOption);
  parser.addOption(exitOption);
  parser.process(app);

  std::string configuration = kDefaultConfiguration;
  if (!parser.positionalArguments().isEmpty() &&
      !readFile(parser.positionalArguments().first(), configuration)) {
    std::cerr << "cannot read " << parser.positionalArguments().first().toStdString() << std::endl;
    return 1;
  }
  const std::string channelName = parser.value(channelOption).toStdString();
  const bool exitAfterFirstFrame = parser.isSet(exitOption);

  bool resultReceived = false;
  bool closeRequested = false;
  auto endpoint = std::make_shared<kest::channel::HostEndpoint>();
  kest::module::ModuleInstance module(kest::module::Platform{
      endpoint, std::make_shared<QuittingNavigator>(closeRequested), channelName});
  endpoint->attach(module.channel());
  endpoint->setMessageHandler(channelName, [&resultReceived](Bytes message) {
    return answerModule(message, resultReceived);
  });
  kest::shell::ModuleView view(module);  // declared after the module: the pages go first
  // The pages are linked in as resources; a host that lacks them has nothing to show.
  const auto* quickView = qobject_cast<QQuickView*>(&view.window());
  if (quickView != nullptr && quickView->status() != QQuickView::Ready) {
    for (const auto& error : quickView->errors())
      std::cerr << error.toString().toStdString() << std::endl;
    std::cerr << "the module's pages did not load" << std::endl;
    return 1;
  }

  if (exitAfterFirstFrame) {
    // frameSwapped comes from the render thread; the exit routine runs on this one.
    QObject::connect(
        &view.window(), &QQuickWindow::frameSwapped, &app,
        [&module] { kest::module::exitSDK(module.container()); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  }

  endpoint->callModule(channelName, "getResult", kest::channel::Value(configuration))
      .then(
          [&view](const kest::channel::Envelope& answer) {
            if (const auto* error = std::get_if<kest::channel::PlatformError>(&answer)) {
              std::cerr << "configuration refused: " << error->message.value_or(error->code)
                        << std::endl;
              exitSoon(1);
              return;
            }
            std::cout << "configured" << std::endl;
            view.window().showFullScreen();
          },
          [](const std::exception& error) {
            std::cerr << "configuration failed: " << error.what() << std::endl;
            exitSoon(1);
          });

  const int status = app.exec();
  if (status != 0) return status;
  return !exitAfterFirstFrame || (resultReceived && closeRequested) ? 0 : 1;
}
