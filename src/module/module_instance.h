// The composition root of one module instance: its state container, its host channel and the
// platform services the host provides. Instances share nothing, so several can run in a process.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "channel/binary_messenger.h"
#include "channel/method_channel.h"
#include "module/media_cache_limits.h"
#include "module/request_limits.h"
#include "module/system_chrome.h"
#include "module/system_navigator.h"
#include "state/container.h"

namespace kest::module {

// The channel name the module and its host agree on unless the host says otherwise.
inline constexpr std::string_view kDefaultChannelName = "kest.module/host";

struct Platform {
  std::shared_ptr<channel::BinaryMessenger> messenger;
  std::shared_ptr<SystemNavigator> navigator;
  std::string channelName = std::string(kDefaultChannelName);
  // Asked for portrait-up only and a transparent status bar before anything else; none for a
  // host without such chrome.
  std::shared_ptr<SystemChrome> chrome = nullptr;
  MediaCacheLimits mediaCacheLimits = {};  // the defaults unless the host chooses its own
  RequestLimits requestLimits = {};        // the same
  // The user's text scale from the system's settings (1 is the normal size): every text role is
  // drawn at its size times this. Anything but a positive finite number counts as 1.
  double textScale = 1.0;
};

class ModuleInstance {
 public:
  // Asks the host's chrome for its orientation and status bar, then registers the host channel's
  // handler before returning, so the host may speak at once.
  explicit ModuleInstance(Platform platform);
  ~ModuleInstance();
  ModuleInstance(const ModuleInstance&) = delete;
  ModuleInstance& operator=(const ModuleInstance&) = delete;

  [[nodiscard]] state::Container& container() { return *container_; }
  [[nodiscard]] channel::MethodChannel& channel() { return *channel_; }

 private:
  std::unique_ptr<channel::MethodChannel> channel_;
  std::unique_ptr<state::Container> container_;  // destroyed first: it reads the channel
};

}  // namespace kest::module
