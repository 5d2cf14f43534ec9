// Where a clip's player comes from: the local copy in the media file cache when there is one,
// otherwise the network URL while the clip downloads into the cache for next time.
#pragma once

#include <memory>
#include <stdexcept>

#include <QCoro/QCoroTask>
#include <QString>

#include "media/media_file_cache.h"
#include "media/video_player.h"

namespace kest::media {

// Every failure of getControllerForVideo, with the original error nested inside.
class VideoLoadFailure : public std::runtime_error {
 public:
  VideoLoadFailure() : std::runtime_error("Failed to load video") {}
};

class VideoPlayerService {
 public:
  virtual ~VideoPlayerService() = default;
  // A new, uninitialised player for the clip at `url`; raises VideoLoadFailure.
  [[nodiscard]] virtual QCoro::Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(
      QString url) = 0;
  // A player of this service could not play `url`: a stored copy of it is damaged.
  virtual void reportUnplayable(const QString& url) = 0;
};

class CachedVideoPlayerService final : public VideoPlayerService {
 public:
  explicit CachedVideoPlayerService(std::shared_ptr<MediaFileCache> cache,
                                    VideoPlayerFactory createPlayer = createMediaPlayerFactory(),
                                    VideoPlayerOptions options = {});

  [[nodiscard]] QCoro::Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(
      QString url) override;
  // Hands the stored copy to the cache to be fetched again (MediaFileCache::reportUnplayable).
  void reportUnplayable(const QString& url) override;

  [[nodiscard]] const VideoPlayerOptions& options() const { return options_; }

 private:
  [[nodiscard]] static VideoPlayerFactory createMediaPlayerFactory();

  std::shared_ptr<MediaFileCache> cache_;
  VideoPlayerFactory createPlayer_;
  VideoPlayerOptions options_;
};

}  // namespace kest::media
