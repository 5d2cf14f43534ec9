/*
 * Runs a module against a host in the same process. A test's calls go through the host endpoint
 * and block until the module has replied; the module's own calls and its request to close are
 * written to one log, in the order they happen. The navigator and the message handler both refer
 * to the harness, so the module must not outlive it.
 */
#include "module_harness.h"

#include <QCoro/QCoroTask>

#include "module/module_keys_manager.h"

namespace kest::test {
namespace {

class RecordingNavigator : public module::SystemNavigator {
 public:
  explicit RecordingNavigator(std::vector<std::string>& log) : log_(log) {}
  void pop() override { log_.push_back("close"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

ModuleHarness::ModuleHarness(Host host) : host_(std::make_shared<channel::HostEndpoint>()) {
  module_ = std::make_unique<module::ModuleInstance>(
      module::Platform{host_, std::make_shared<RecordingNavigator>(log)});
  host_->attach(module_->channel());
  host_->setMessageHandler(module_->channel().name(),
                           [this, host](channel::Bytes message) -> QCoro::Task<channel::Bytes> {
                             const auto call = channel::decodeMethodCall(message);
                             log.push_back(call.method + " " + call.arguments.asString());
                             if (host == Host::NeverAnswers) return unanswered_.wait();
                             // The reply is a parameter so that it lives in the coroutine's own
                             // frame; a capture would go with the temporary lambda.
                             return [](channel::Bytes reply) -> QCoro::Task<channel::Bytes> {
                               co_return reply;
                             }(channel::encodeSuccessEnvelope({}));
                           });
}

ModuleHarness::~ModuleHarness() {
  // The module goes first, as otherwise it would receive the late replies while still running.
  module_.reset();
  // Frees the coroutines still waiting for the host.
  unanswered_.resolve({});
}

channel::Envelope ModuleHarness::send(const std::string& method, const channel::Value& argument) {
  return QCoro::waitFor(host_->callModule(module_->channel().name(), method, argument));
}

module::ModuleKeys ModuleHarness::keys() {
  return container().read(module::moduleKeysManagerProvider);
}

module::UsageData ModuleHarness::usage() {
  return container().read(module::usageDataManagerProvider);
}

}  // namespace kest::test
