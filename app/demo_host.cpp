#include "demo_host.h"

#include <QCoro/QCoroTask>

#include "calling_navigator.h"
#include "channel/method_codec.h"
#include "module/method_channel_service.h"
#include "module/module_keys_manager.h"

namespace kest::demo {
namespace {

// Says what the module asked of the window chrome; a desktop window has none to change.
class PrintingChrome : public module::SystemChrome {
 public:
  explicit PrintingChrome(std::ostream& out) : out_(out) {}
  void allowPortraitUpOnly() override { out_ << "platform orientation portrait-up" << std::endl; }
  void makeStatusBarTransparent() override { out_ << "platform status-bar transparent" << std::endl; }

 private:
  std::ostream& out_;
};

// A coroutine, so that a reply already at hand can be returned as the task the handler owes.
QCoro::Task<channel::Bytes> answer(channel::Bytes reply) {
  co_return reply;
}

}  // namespace

DemoHost::DemoHost(std::ostream& out, double textScale, module::RequestLimits requestLimits)
    : out_(out), endpoint_(std::make_shared<channel::HostEndpoint>()) {
  module::Platform platform{endpoint_, std::make_shared<CallingNavigator>([this] {
                              out_ << "close" << std::endl;
                              closeRequested_ = true;
                              if (onClose_) onClose_();
                            })};
  platform.chrome = std::make_shared<PrintingChrome>(out_);
  platform.textScale = textScale;
  platform.requestLimits = requestLimits;
  module_ = std::make_unique<module::ModuleInstance>(std::move(platform));
  endpoint_->attach(module_->channel());
  endpoint_->setMessageHandler(module_->channel().name(), [this](channel::Bytes message) {
    const auto call = channel::decodeMethodCall(message);
    if (call.method != "receiveResult" || !call.arguments.isString())
      return answer({});  // not implemented by this host
    out_ << "receiveResult " << call.arguments.asString() << std::endl;
    return answer(channel::encodeSuccessEnvelope({}));
  });
  view_ = std::make_unique<shell::ModuleView>(*module_);
}

DemoHost::~DemoHost() {
  view_.reset();  // the pages go before the module they watch
}

bool DemoHost::configure(const std::string& json) {
  // Blocks the caller until the reply is there, running the event loop meanwhile, so other events
  // can be handled inside this call.
  const auto reply = QCoro::waitFor(
      endpoint_->callModule(module_->channel().name(), "getResult", channel::Value(json)));
  if (const auto* error = std::get_if<channel::PlatformError>(&reply)) {
    out_ << "error configuration refused: " << error->message.value_or(error->code) << std::endl;
    return false;
  }
  // Never the API key: only whether one was given.
  const auto keys = module_->container().read(module::moduleKeysManagerProvider);
  // Read back from the module's container after it accepted, so the line shows what the module
  // holds rather than the text sent.
  out_ << "configured startingPage=" << keys.startingPage << " userId=" << keys.userId
       << " apiBaseUrl=" << keys.apiBaseUrl << " apiKey=" << (keys.apiKey.empty() ? "none" : "set")
       << std::endl;
  return true;
}

void DemoHost::exit() {
  module::exitSDK(module_->container());
}

}  // namespace kest::demo
