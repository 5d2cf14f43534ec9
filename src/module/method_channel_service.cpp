#include "module/method_channel_service.h"

#include "channel/platform_exception.h"
#include "module/configuration_reader.h"
#include "module/module_keys_manager.h"
#include "module/system_navigator.h"

namespace kest::module {

const state::Holder<channel::MethodChannel*> methodChannelProvider =
    state::computed<channel::MethodChannel*>("methodChannelProvider",
                                             [](state::Ref) -> channel::MethodChannel* {
                                               throw std::logic_error("no host channel given");
                                             });

const state::Holder<std::shared_ptr<SystemNavigator>> systemNavigatorProvider =
    state::computed<std::shared_ptr<SystemNavigator>>(
        "systemNavigatorProvider", [](state::Ref) -> std::shared_ptr<SystemNavigator> {
          throw std::logic_error("no system navigator given");
        });

const state::Holder<std::shared_ptr<MethodChannelService>> invokeMethodChannelProvider =
    state::computed<std::shared_ptr<MethodChannelService>>(
        "invokeMethodChannelProvider", [](state::Ref ref) {
          auto service = std::make_shared<MethodChannelService>(ref.container(),
                                                                *ref.read(methodChannelProvider));
          service->initChannel();
          return service;
        });

MethodChannelService::MethodChannelService(state::Container& ref, channel::MethodChannel& channel)
    : ref_(&ref), channel_(&channel) {}

void MethodChannelService::initChannel() {
  try {
    channel_->setMethodCallHandler([self = shared_from_this()](const channel::MethodCall& call) {
      return self->_receiveFromHost(call);
    });
  } catch (...) {
    // Registration problems are not the host's concern; the module keeps running on defaults.
  }
}

QCoro::Task<channel::Value> MethodChannelService::_receiveFromHost(
    const channel::MethodCall& call) {
  if (call.method != "getResult" || !ref_) co_return channel::Value{};
  // Every configuration message starts the counters again, even one that turns out unreadable.
  ref_->invalidate(usageDataManagerProvider);
  try {
    if (!call.arguments.isString())
      throw ConfigurationError("the argument of getResult must be a string");
    const ModuleKeysUpdate update = readConfiguration(call.arguments.asString());
    ref_->controller(moduleKeysManagerProvider)->updateModuleKeys(update);
  } catch (const channel::PlatformException&) {
    // A platform failure while the new keys reach their watchers is not the host's to handle.
  }
  co_return channel::Value{};
}

QCoro::Task<> MethodChannelService::sendData(std::string data) {
  QPointer<channel::MethodChannel> channel = channel_;
  if (!channel) co_return;
  try {
    co_await channel->invokeMethod("receiveResult", channel::Value(std::move(data)));
  } catch (...) {
    // The host's answer, or its failure to answer, changes nothing for the module.
  }
}

void exitSDK(state::Container& ref) {
  const std::string counters = ref.read(usageDataManagerProvider).toJson();
  try {
    // Started, not awaited: the message is on its way before the close request.
    ref.read(invokeMethodChannelProvider)->sendData(counters);
  } catch (...) {
    // Without a channel there is nobody to tell; the view still closes.
  }
  try {
    ref.read(systemNavigatorProvider)->pop();
  } catch (...) {
  }
}

}  // namespace kest::module
