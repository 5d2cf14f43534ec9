#include "media_views/exercise_session.h"

#include <QQmlInfo>
#include <QVideoSink>

#include "media/exercise_media.h"
#include "media/media_cache_holders.h"
#include "ui/module_context.h"

namespace kest::media_views {

// Members go in reverse order of declaration: the frame relay disconnects first, then the player
// and the video go, and the stored clips last, so their files stay held until the player is gone.
ExerciseSession::~ExerciseSession() = default;

void ExerciseSession::setOutput(VideoView* output) {
  if (output == output_) return;
  output_ = output;
  emit outputChanged();
  relay_.relay(video_.get(), output_);
}

void ExerciseSession::componentComplete() {
  ui::ModuleContext* context = ui::ModuleContext::of(this);
  if (!context) {
    qmlWarning(this) << "an exercise session needs the module's engine";
    return;
  }
  const auto kind = kind_ == Kind::workout ? media::ExerciseKind::Workout
                                           : media::ExerciseKind::Prescription;
  std::optional<media::CachedFile> file;
  if (!file_.isEmpty()) file = media::CachedFile{videoUrl_, file_};
  auto media = media::makeExerciseMedia(context->container(), kind, videoUrl_, file);
  video_ = std::dynamic_pointer_cast<media::MediaVideoPlayer>(media.video);

  media::ExerciseActions actions{.onEnd = [this] { emit ended(); }, .onPrevious = {}};
  if (hasPrevious_) actions.onPrevious = [this] { emit previousRequested(); };
  const std::shared_ptr<media::MediaFileCache> cache =
      context->container().read(media::mediaFileCacheProvider);
  media::Exercise exercise{.kind = kind,
                           .durationSeconds = durationSeconds_,
                           .exerciseNameAudio = QUrl(exerciseNameAudio_),
                           .formTipAudio = QUrl(formTipAudio_),
                           .formTips = formTips_};
  player_ = std::make_unique<media::ExercisePlayer>(std::move(exercise), std::move(actions),
                                                    std::move(media));
  if (video_)
    // Queued: the sink announces a new size while it holds the lock that reading it takes.
    connect(&video_->frames(), &QVideoSink::videoSizeChanged, this,
            &ExerciseSession::aspectRatioChanged, Qt::QueuedConnection);
  relay_.relay(video_.get(), output_);
  emit playerChanged();
  player_->startUp();
  // The next exercise's clips once this one shows its first picture: their downloads do not
  // compete with its start.
  const auto fetchUpcoming = [this, weakCache = std::weak_ptr(cache)] {
    if (const auto live = weakCache.lock())
      for (const QString& url : upcomingClips_) live->startDownload(url);
  };
  if (video_)
    connect(&video_->frames(), &QVideoSink::videoFrameChanged, this, fetchUpcoming,
            Qt::SingleShotConnection);
  else
    fetchUpcoming();
}

}  // namespace kest::media_views
