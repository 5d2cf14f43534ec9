#include "media/video_player_service.h"

#include <exception>

#include "media/media_video_player.h"

namespace kest::media {

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<MediaFileCache> cache,
                                                   VideoPlayerFactory createPlayer,
                                                   VideoPlayerOptions options)
    : cache_(std::move(cache)), createPlayer_(std::move(createPlayer)), options_(options) {}

VideoPlayerFactory CachedVideoPlayerService::createMediaPlayerFactory() {
  return &createMediaVideoPlayer;
}

QCoro::Task<std::shared_ptr<VideoPlayer>> CachedVideoPlayerService::getControllerForVideo(
    QString url) {
  // Copies: the service may be dropped while the lookup runs.
  const auto cache = cache_;
  const auto createPlayer = createPlayer_;
  const auto options = options_;
  try {
    if (!cache) throw std::logic_error("no media file cache");
    const std::optional<CachedFile> file = co_await cache->lookUp(url);
    if (!file) cache->startDownload(url);
    std::shared_ptr<VideoPlayer> player =
        createPlayer(file ? file->localUrl() : QUrl(url), options);
    if (!player) throw VideoPlaybackError("no player was created");
    if (!file) co_return player;
    // The player keeps the file's lease for as long as it lives, so the cache leaves it alone.
    auto playing = std::make_shared<std::pair<std::shared_ptr<VideoPlayer>, CachedFile>>(
        std::move(player), *file);
    co_return std::shared_ptr<VideoPlayer>(playing, playing->first.get());
  } catch (...) {
    std::throw_with_nested(VideoLoadFailure());
  }
}

void CachedVideoPlayerService::reportUnplayable(const QString& url) {
  if (cache_) cache_->reportUnplayable(url);
}

}  // namespace kest::media
