// An exercise screen's player as its QML sees it: made once the element is complete from the
// exercise it describes, with the screen's own video player (shown in `output`), the cue
// playlist and the kind's audio switches. The screen reacts to `ended` and `previousRequested`
// and calls the player's operations from its controls. Everything is released with the element.
// Spoken clips are fetched into the media cache and decoded before they play; the next
// exercise's clips (`upcomingClips`) are downloaded into it while this one plays, so the next
// screen plays from disk.
#pragma once

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <memory>

#include "media/cached_file.h"
#include "media/exercise_player.h"
#include "media/media_video_player.h"
#include "media_views/frame_relay.h"
#include "media_views/video_view.h"

namespace kest::media_views {

// The exercise player as a screen's QML reaches it: made by its session.
struct ExercisePlayerForeign {
  Q_GADGET
  QML_FOREIGN(kest::media::ExercisePlayer)
  QML_NAMED_ELEMENT(ExercisePlayer)
  QML_UNCREATABLE("an exercise session makes its player")
};

class ExerciseSession : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  // The exercise, read once when the element is complete.
  Q_PROPERTY(
      kest::media_views::ExerciseSession::Kind kind MEMBER kind_ NOTIFY exerciseChanged FINAL)
  Q_PROPERTY(QString videoUrl MEMBER videoUrl_ NOTIFY exerciseChanged FINAL)
  // The cached copy of the video, "" for none.
  Q_PROPERTY(QString file MEMBER file_ NOTIFY exerciseChanged FINAL)
  Q_PROPERTY(int durationSeconds MEMBER durationSeconds_ NOTIFY exerciseChanged FINAL)
  Q_PROPERTY(QString exerciseNameAudio MEMBER exerciseNameAudio_ NOTIFY exerciseChanged FINAL)
  Q_PROPERTY(QString formTipAudio MEMBER formTipAudio_ NOTIFY exerciseChanged FINAL)
  Q_PROPERTY(QStringList formTips MEMBER formTips_ NOTIFY exerciseChanged FINAL)
  Q_PROPERTY(bool hasPrevious MEMBER hasPrevious_ NOTIFY exerciseChanged FINAL)
  // The next exercise's video and spoken clips, fetched ahead once this one shows its video.
  Q_PROPERTY(QStringList upcomingClips MEMBER upcomingClips_ NOTIFY exerciseChanged FINAL)

  Q_PROPERTY(
      kest::media_views::VideoView* output READ output WRITE setOutput NOTIFY outputChanged FINAL)
  // Null until the element is complete.
  Q_PROPERTY(kest::media::ExercisePlayer* player READ player NOTIFY playerChanged FINAL)
  Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged FINAL)

 public:
  // The screen the exercise plays on (the audio switches differ by it too).
  enum class Kind { prescription, workout };
  Q_ENUM(Kind)

  explicit ExerciseSession(QObject* parent = nullptr) : QObject(parent) {}
  ~ExerciseSession() override;

  [[nodiscard]] VideoView* output() const { return output_; }
  void setOutput(VideoView* output);
  [[nodiscard]] media::ExercisePlayer* player() const { return player_.get(); }
  [[nodiscard]] double aspectRatio() const { return video_ ? video_->aspectRatio() : 1.0; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void exerciseChanged();
  void outputChanged();
  void playerChanged();
  void aspectRatioChanged();
  // The count reached 0, or forward was tapped.
  void ended();
  // Previous was double-tapped (only offered with `hasPrevious`).
  void previousRequested();

 private:
  Kind kind_ = Kind::prescription;
  QString videoUrl_;
  QString file_;
  int durationSeconds_ = 0;
  QString exerciseNameAudio_;
  QString formTipAudio_;
  QStringList formTips_;
  bool hasPrevious_ = false;
  QStringList upcomingClips_;
  VideoView* output_ = nullptr;
  std::shared_ptr<media::MediaVideoPlayer> video_;
  std::unique_ptr<media::ExercisePlayer> player_;
  FrameRelay relay_;
};

}  // namespace kest::media_views
