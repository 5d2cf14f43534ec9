/*
 * Builds the set of players and sources that an ExercisePlayer drives, and lists an exercise's
 * clips for fetching ahead.
 */
#include "media/exercise_media.h"

#include <QPointer>

#include "media/media_clip_output.h"
#include "media/media_video_player.h"

namespace kest::media {

ExerciseMedia makeExerciseMedia(state::Container& container, ExerciseKind kind,
                                const QString& videoUrl, const std::optional<CachedFile>& file) {
  ExerciseMedia media;
  // Only the URL is passed on, not the file's lease, so the caller must keep the record while the
  // video plays.
  media.video = createMediaVideoPlayer(file ? file->localUrl() : QUrl(videoUrl), {});
  media.audio = std::make_shared<PlaylistPlayer>(std::make_unique<MediaClipOutput>());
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
