// The holder-owned players: the service that makes players (for the whole module) and one
// shared, muted, looping player per URL, started by its holder and disposed with its last watcher.
#pragma once

#include <memory>
#include <string>

#include "media/video_player.h"
#include "media/video_player_service.h"
#include "state/container.h"

namespace kest::media {

// The CachedVideoPlayerService over the module's media file cache.
extern const state::Holder<std::shared_ptr<VideoPlayerService>> videoPlayerRepositoryProvider;

class VideoPlayerNotifier : public state::AsyncController<std::shared_ptr<VideoPlayer>> {
 public:
  explicit VideoPlayerNotifier(std::string url) : url_(std::move(url)) {}

  // Gets the player, initialises it, then loops it muted and starts it. A failure is the
  // holder's error; a player whose holder went away meanwhile is disposed at once.
  QCoro::Task<std::shared_ptr<VideoPlayer>> build() override;

  [[nodiscard]] const std::string& url() const { return url_; }

 private:
  std::string url_;
};

extern const state::Family<state::ControllerHolder<VideoPlayerNotifier>, std::string>
    videoPlayerNotifierProvider;

}  // namespace kest::media
