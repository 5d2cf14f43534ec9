#include "media/exercise_player.h"

#include <chrono>

#include <QPointer>

#include "media/audio_cues.h"

namespace kest::media {

using api::workout::AudioSettings;

ExercisePlayer::ExercisePlayer(Exercise exercise, ExerciseActions actions, ExerciseMedia media,
                               QObject* parent)
    : QObject(parent),
      exercise_(std::move(exercise)),
      actions_(std::move(actions)),
      media_(std::move(media)) {
  // A 30-second exercise gives a preset of 30 s for the prescription and 31 s for the workout.
  const auto preset =
      std::chrono::seconds(timerPresetSeconds(exercise_.kind, exercise_.durationSeconds));
  timer_ = std::make_unique<CountdownTimer>(
      preset,
      [this] {
        // Copied: the screen's action may close the screen, and this player with it.
        if (const auto onEnd = actions_.onEnd) onEnd();
      },
      [this](int secondsLeft) { (void)playCues(secondsLeft); }, media_.clock);
  // The timer emits this before it runs its second action, so views hear of a new second before
  // its cue is started.
  connect(timer_.get(), &CountdownTimer::secondsLeftChanged, this,
          &ExercisePlayer::secondsLeftChanged);
  connect(timer_.get(), &CountdownTimer::runningChanged, this, &ExercisePlayer::playingChanged);
}

ExercisePlayer::~ExercisePlayer() {
  dispose();
}

void ExercisePlayer::startUp() {
  if (startedUp_ || disposed_) return;
  startedUp_ = true;
  media_.video->setLooping(true);
  // The spoken clips are fetched and decoded while the video loads, so that the name speaks as
  // soon as the exercise starts.
  const AudioSettings settings = readAudioSettings();
  if (settings.audioName) media_.audio->prepare(exercise_.exerciseNameAudio);
  if (settings.formTips) media_.audio->prepare(exercise_.formTipAudio);
  (void)initialiseVideo();
  pauseWatcher_ = std::make_unique<ApplicationPauseWatcher>([this] { applicationPaused(); });
  if (startsTimerAtOnce(exercise_.kind)) play();
}

QCoro::Task<> ExercisePlayer::initialiseVideo() {
  QPointer<ExercisePlayer> self(this);
  // The frame's own reference keeps the video player alive during the wait, even if the screen
  // closes and this object goes.
  const auto video = media_.video;
  try {
    co_await video->initialize();
  } catch (...) {
    // The view keeps its placeholder. The prescription's count never starts and no audio is
    // set up; the workout's count, already running, runs to its end in silence.
    co_return;
  }
  if (!self || disposed_) co_return;
  videoReady_ = true;
  emit videoReadyChanged();
  (void)setUpAudio();
  // Does not wait for setUpAudio() to finish, so a slow audio device holds back neither the count
  // nor the video.
  play();
}

QCoro::Task<> ExercisePlayer::setUpAudio() {
  QPointer<ExercisePlayer> self(this);
  const auto session = media_.session;
  const auto audio = media_.audio;
  try {
    if (session) co_await session->configureForSpeech();
    if (!self || disposed_) co_return;
    co_await audio->attach();
    // Decoded now, so each cue sounds the moment it is due.
    audio->prepare(halfWayCue());
    audio->prepare(countdownCue());
  } catch (...) {
    // No sound here: the exercise runs silently, the playlist is kept all the same.
  }
  if (!self || disposed_) co_return;
  (void)setUpInitialPlaylist();
}

QCoro::Task<> ExercisePlayer::setUpInitialPlaylist() {
  QPointer<ExercisePlayer> self(this);
  const auto audio = media_.audio;
  // Both URLs are copied into the frame because the second append follows a wait without another
  // look at `self`; from there on only locals may be used.
  const QUrl name = exercise_.exerciseNameAudio;
  const QUrl formTip = exercise_.formTipAudio;
  co_await audio->clear();
  if (!self || disposed_) co_return;
  const AudioSettings settings = readAudioSettings();
  if (settings.audioName) co_await audio->append(name);
  if (settings.formTips) co_await audio->append(formTip);
}

QCoro::Task<> ExercisePlayer::playCues(int secondsLeft) {
  QPointer<ExercisePlayer> self(this);
  // The half-way point is taken on the exercise's length, not the timer's preset.
  const int halfWay = exercise_.durationSeconds / 2;
  // For 45 seconds half-way is 45 / 2 = 22, rounded down. For 6 or 7 seconds it is 3, so both cues
  // fall on the same report and are queued one after the other.
  if (secondsLeft == halfWay) {
    co_await playCue(halfWayCue());
    if (!self || disposed_) co_return;
  }
  if (secondsLeft == 3) co_await playCue(countdownCue());
}

QCoro::Task<> ExercisePlayer::playCue(QUrl clip) {
  QPointer<ExercisePlayer> self(this);
  const auto audio = media_.audio;
  // The switch is read at the moment of the cue, so turning it off mid-exercise counts.
  if (readAudioSettings().timingCues) {
    // With the name and the form tip already in the playlist, the cue becomes clip 2, which is
    // what size() - 1 gives below.
    co_await audio->append(clip);
    if (!self || disposed_) co_return;
    // Played at once: a cue cuts off whatever clip is still speaking.
    co_await audio->seekToClip(audio->clips().size() - 1);
    if (!self || disposed_) co_return;
  }
  // Runs with the timing cues off as well; only the append and the jump depend on the switch.
  audio->play();
}

AudioSettings ExercisePlayer::readAudioSettings() const {
  if (media_.audioSettings) return media_.audioSettings();
  return {.audioName = true, .timingCues = true, .formTips = true};
}

void ExercisePlayer::play(bool rebuildCues) {
  if (disposed_) return;
  timer_->start();
  media_.video->play();
  if (rebuildCues) (void)setUpInitialPlaylist();
  media_.audio->play();
}

void ExercisePlayer::stop() {
  if (disposed_) return;
  timer_->stop();
  media_.video->pause();
  media_.audio->stop();
}

void ExercisePlayer::restart() {
  if (disposed_) return;
  media_.audio->stop();
  // Must come before play(): once the count has ended, a start without a reset would end it again
  // at once.
  timer_->reset();
  media_.video->seekToStart();
  (void)media_.audio->seekToClip(0);
  play(true);
}

void ExercisePlayer::togglePlay() {
  if (timer_->isRunning()) {
    stop();
  } else {
    play();
  }
}

void ExercisePlayer::toggleFormTips() {
  if (disposed_) return;
  if (timer_->isRunning()) {
    timer_->stop();
  } else {
    timer_->start();
  }
  showCues_ = !showCues_;
  emit showCuesChanged();
}

void ExercisePlayer::openSoundSettings() {
  // closeSoundSettings() tests the same flag, so `showCues_` must not change while the settings
  // are open, or a stop made here would have no matching play.
  if (!showCues_) stop();
  emit soundSettingsRequested();
}

void ExercisePlayer::closeSoundSettings() {
  if (!showCues_) play(true);
}

void ExercisePlayer::forward() {
  if (disposed_) return;
  // Stopping cancels the timer's alarm, so the count cannot reach its end later and run the end
  // action a second time.
  stop();
  if (const auto onEnd = actions_.onEnd) onEnd();
}

void ExercisePlayer::previous() {
  // Copied because the action may destroy this player and `actions_` with it; for the same reason
  // no member is used after the call.
  const auto onPrevious = actions_.onPrevious;
  if (disposed_ || !onPrevious) return;
  if (stopsBeforePrevious(exercise_.kind)) stop();
  onPrevious();
}

void ExercisePlayer::applicationPaused() {
  if (!disposed_) media_.audio->stop();
}

void ExercisePlayer::dispose() {
  if (disposed_) return;
  // Set before anything is released, so that an operation called meanwhile, or a coroutine
  // resuming later, turns back.
  disposed_ = true;
  pauseWatcher_.reset();
  // Drops the timer's callbacks, which capture `this`, before the video and audio go. It stops
  // without emitting runningChanged, so playingChanged is not sent either.
  timer_->dispose();
  media_.video->dispose();
  media_.audio->dispose();
}

}  // namespace kest::media
