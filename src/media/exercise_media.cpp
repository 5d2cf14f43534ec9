#include "media/exercise_media.h"

#include <QPointer>

#include "media/audio_sink_output.h"
#include "media/cache_paths.h"
#include "media/media_cache_holders.h"
#include "media/media_file_cache.h"
#include "media/media_video_player.h"

namespace kest::media {
namespace {

QCoro::Task<std::optional<CachedFile>> fetchWhole(std::weak_ptr<MediaFileCache> cache,
                                                  QString url) {
  auto live = cache.lock();
  if (!live) co_return std::nullopt;
  auto fetching = live->fetch(url);
  live.reset();  // the module may close the cache meanwhile
  co_return co_await std::move(fetching);
}

// The screen's video: its cached copy, else fetched whole into the cache first and played from
// there, so that one download is the only request and every loop reads the file.
std::shared_ptr<VideoPlayer> exerciseVideo(const std::shared_ptr<MediaFileCache>& cache,
                                           const QString& videoUrl,
                                           const std::optional<CachedFile>& file) {
  if (file) return createMediaVideoPlayer(file->localUrl(), {});
  if (!isDownloadable(videoUrl)) return createMediaVideoPlayer(QUrl(videoUrl), {});
  return std::make_shared<MediaVideoPlayer>(
      QUrl(videoUrl), VideoPlayerOptions{},
      [weak = std::weak_ptr(cache), videoUrl] { return fetchWhole(weak, videoUrl); });
}

}  // namespace

ExerciseMedia makeExerciseMedia(state::Container& container, ExerciseKind kind,
                                const QString& videoUrl, const std::optional<CachedFile>& file) {
  const std::shared_ptr<MediaFileCache> cache = container.read(mediaFileCacheProvider);
  ExerciseMedia media;
  media.video = exerciseVideo(cache, videoUrl, file);
  media.audio = std::make_shared<PlaylistPlayer>(std::make_unique<AudioSinkOutput>(),
                                                 std::make_shared<ClipLibrary>(cachedClipLoader(cache)));
  media.audioSettings = audioSettingsReader(container, kind);
  return media;
}

QStringList exerciseClips(const std::string& video, const std::string& name,
                          const std::string& formTip) {
  QStringList clips;
  // An empty string means the exercise lacks that clip: a video and a form tip without a name give
  // two entries, in that order.
  for (const std::string* url : {&video, &name, &formTip})
    if (!url->empty()) clips.append(QString::fromStdString(*url));
  return clips;
}

std::function<api::workout::AudioSettings()> audioSettingsReader(state::Container& container,
                                                                 ExerciseKind kind) {
  // The container is held weakly, as the reader may outlive it.
  return [container = QPointer<state::Container>(&container),
          holder = audioSettingsHolderFor(kind)]() -> api::workout::AudioSettings {
    if (!container) return {.audioName = true, .timingCues = true, .formTips = true};
    return container->read(holder);
  };
}

}  // namespace kest::media
