// The mechanism of both exercise screens: count-down, looping video and spoken cues, with the
// operations their controls call. Views only render it; every rule lives here.
#pragma once

#include <functional>
#include <memory>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "api/records/audio_settings.h"
#include "media/application_pause.h"
#include "media/audio_session.h"
#include "media/clock.h"
#include "media/countdown_timer.h"
#include "media/exercise_kind.h"
#include "media/playlist_player.h"
#include "media/video_player.h"

namespace kest::media {

// What the screen knows of its exercise.
struct Exercise {
  ExerciseKind kind = ExerciseKind::Prescription;
  int durationSeconds = 0;  // the exercise's own length; the timer's preset follows from it
  QUrl exerciseNameAudio;   // used as given, also when empty
  QUrl formTipAudio;
  QStringList formTips;  // the labels shown while the form tips are open
};

// What the screen does when the player hands over.
struct ExerciseActions {
  std::function<void()> onEnd;       // the count reached 0, or forward was tapped
  std::function<void()> onPrevious;  // empty when there is no previous exercise
};

// The players and sources the exercise player drives; real ones from makeExerciseMedia(),
// fakes in tests.
struct ExerciseMedia {
  std::shared_ptr<VideoPlayer> video;
  std::shared_ptr<PlaylistPlayer> audio;
  std::shared_ptr<AudioSession> session = platformAudioSession();
  // Read once each time the playlist is filled or extended.
  std::function<api::workout::AudioSettings()> audioSettings;
  std::shared_ptr<Clock> clock = systemClock();
};

class ExercisePlayer : public QObject {
  Q_OBJECT
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged FINAL)
  Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged FINAL)
  Q_PROPERTY(bool showCues READ showCues NOTIFY showCuesChanged FINAL)
  Q_PROPERTY(bool videoReady READ isVideoReady NOTIFY videoReadyChanged FINAL)
  Q_PROPERTY(bool hasPrevious READ hasPrevious CONSTANT FINAL)
  Q_PROPERTY(QStringList formTips READ formTips CONSTANT FINAL)

 public:
  ExercisePlayer(Exercise exercise, ExerciseActions actions, ExerciseMedia media,
                 QObject* parent = nullptr);
  ~ExercisePlayer() override;

  // The start-up of a new screen: loop the video and initialise it (then set up the audio and
  // play), follow the application's pauses, and for the workout start counting at once.
  Q_INVOKABLE void startUp();

  // Starts the count, the video and the audio; with `rebuildCues` the playlist starts afresh.
  Q_INVOKABLE void play(bool rebuildCues = false);
  // Pauses the count, the video and the audio.
  Q_INVOKABLE void stop();
  // Back to the full count, the video's and the playlist's start, and plays with a new playlist.
  Q_INVOKABLE void restart();
  Q_INVOKABLE void togglePlay();
  // Shows or hides the form tips; the count pauses while they show (video and audio go on).
  Q_INVOKABLE void toggleFormTips();
  // The sound settings open: the player pauses unless the form tips show.
  Q_INVOKABLE void openSoundSettings();
  // The sound settings closed (confirmed or dismissed): unless the form tips show, it plays on
  // with a playlist rebuilt from the new settings.
  Q_INVOKABLE void closeSoundSettings();
  // The forward button: stop, then the screen's end action.
  Q_INVOKABLE void forward();
  // The previous button's double tap: the screen's previous action, if it has one.
  Q_INVOKABLE void previous();
  // The application went to the background: only the audio stops.
  Q_INVOKABLE void applicationPaused();
  // The screen goes: timer, video and audio are released and the pauses no longer followed.
  Q_INVOKABLE void dispose();

  [[nodiscard]] int secondsLeft() const { return timer_->secondsLeft(); }
  [[nodiscard]] bool isPlaying() const { return timer_->isRunning(); }
  [[nodiscard]] bool showCues() const { return showCues_; }
  [[nodiscard]] bool isVideoReady() const { return videoReady_; }
  [[nodiscard]] bool hasPrevious() const { return static_cast<bool>(actions_.onPrevious); }
  [[nodiscard]] const QStringList& formTips() const { return exercise_.formTips; }
  [[nodiscard]] const Exercise& exercise() const { return exercise_; }

 signals:
  void secondsLeftChanged();
  void playingChanged();
  void showCuesChanged();
  void videoReadyChanged();
  // The view opens the sound settings sheet and calls closeSoundSettings() when it closes.
  void soundSettingsRequested();

 private:
  QCoro::Task<> initialiseVideo();
  QCoro::Task<> setUpAudio();
  QCoro::Task<> setUpInitialPlaylist();
  QCoro::Task<> playCues(int secondsLeft);
  QCoro::Task<> playCue(QUrl clip);
  [[nodiscard]] api::workout::AudioSettings readAudioSettings() const;

  Exercise exercise_;
  ExerciseActions actions_;
  ExerciseMedia media_;
  std::unique_ptr<CountdownTimer> timer_;
  std::unique_ptr<ApplicationPauseWatcher> pauseWatcher_;
  bool showCues_ = false;
  bool videoReady_ = false;
  bool startedUp_ = false;
  bool disposed_ = false;
};

}  // namespace kest::media
