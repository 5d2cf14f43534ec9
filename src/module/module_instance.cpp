#include "module/module_instance.h"

#include "module/method_channel_service.h"
#include "module/text_scale.h"

namespace kest::module {

ModuleInstance::ModuleInstance(Platform platform)
    : channel_(std::make_unique<channel::MethodChannel>(std::move(platform.channelName),
                                                        std::move(platform.messenger))) {
  if (platform.chrome) {
    platform.chrome->allowPortraitUpOnly();
    platform.chrome->makeStatusBarTransparent();
  }
  container_ = std::make_unique<state::Container>(std::vector<state::Override>{
      methodChannelProvider.overrideWithValue(channel_.get()),
      systemNavigatorProvider.overrideWithValue(std::move(platform.navigator)),
      mediaCacheLimitsProvider.overrideWithValue(platform.mediaCacheLimits),
      requestLimitsProvider.overrideWithValue(platform.requestLimits),
      textScaleProvider.overrideWithValue(textScaleFrom(platform.textScale)),
  });
  (void)container_->read(invokeMethodChannelProvider);
}

ModuleInstance::~ModuleInstance() = default;

}  // namespace kest::module
