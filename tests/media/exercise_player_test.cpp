// The exercise player's start-up on both screens, its operations, and its behaviour when the
// video cannot be played or there is no sound.
#include <gtest/gtest.h>

#include "exercise_rig.h"

using namespace kest::media;
using kest::media::test::ExerciseRig;
using kest::media::test::kFormTipAudio;
using kest::media::test::kNameAudio;

namespace {

TEST(ExercisePlayer, ThePrescriptionCountsOnlyOnceItsVideoIsReady) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  rig.player->startUp();
  EXPECT_TRUE(rig.video->looping);
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_FALSE(rig.audio->isAttached());
  EXPECT_EQ(rig.player->secondsLeft(), 30);

  rig.video->finishInitializing();
  EXPECT_TRUE(rig.player->isVideoReady());
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_TRUE(rig.video->playing);
  EXPECT_TRUE(rig.audio->isAttached());
  EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio}));
  EXPECT_EQ(rig.heard(), kNameAudio);
  rig.clock->fireNext();
  EXPECT_EQ(rig.player->secondsLeft(), 29);
}

TEST(ExercisePlayer, TheWorkoutCountsFromTheStartWithOneSecondMore) {
  ExerciseRig rig(ExerciseKind::Workout, 30);
  EXPECT_EQ(rig.player->secondsLeft(), 31);
  rig.player->startUp();
  EXPECT_TRUE(rig.player->isPlaying());
  rig.clock->fireNext();
  EXPECT_EQ(rig.player->secondsLeft(), 30);

  // The video becomes ready later: the count runs on, the audio is set up.
  rig.clock->advance(std::chrono::milliseconds(2500));
  rig.video->finishInitializing();
  EXPECT_EQ(rig.player->secondsLeft(), 28);
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio}));
  EXPECT_EQ(rig.heard(), kNameAudio);
}

TEST(ExercisePlayer, AVideoThatCannotPlayStopsThePrescriptionButNotTheWorkout) {
  const struct {
    ExerciseKind kind;
    int ends;
  } cases[] = {{ExerciseKind::Prescription, 0}, {ExerciseKind::Workout, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind == ExerciseKind::Workout ? "workout" : "prescription");
    ExerciseRig rig(c.kind, 10);
    rig.player->startUp();
    rig.video->finishInitializing(false);
    EXPECT_FALSE(rig.player->isVideoReady());
    rig.runUntil(ExerciseRig::kToTheEnd);
    EXPECT_EQ(rig.ends, c.ends);
    // No audio was set up, so nothing sounded.
    EXPECT_FALSE(rig.audio->isAttached());
    EXPECT_FALSE(rig.output->open);
  }
}

TEST(ExercisePlayer, WithoutAnAudioDeviceTheExerciseRunsSilently) {
  ExerciseRig rig(ExerciseKind::Prescription, 10);
  rig.output->available = false;
  rig.open();
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_FALSE(rig.audio->isAttached());
  EXPECT_EQ(rig.runUntil(ExerciseRig::kToTheEnd).size(), 2u);  // the cues are still scheduled ...
  EXPECT_EQ(rig.heard(), std::nullopt);                        // ... but nothing sounds
  EXPECT_EQ(rig.ends, 1);
}

TEST(ExercisePlayer, TogglePlayPausesAndResumesCountVideoAndAudio) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  rig.open();
  rig.player->togglePlay();
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_FALSE(rig.video->playing);
  EXPECT_EQ(rig.heard(), std::nullopt);
  rig.player->togglePlay();
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_TRUE(rig.video->playing);
  // Playing without rebuilding keeps the playlist where it was.
  EXPECT_EQ(rig.heard(), kNameAudio);
  EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio}));
}

TEST(ExercisePlayer, FormTipsPauseTheCountOnly) {
  ExerciseRig rig(ExerciseKind::Workout, 30);
  rig.open();
  rig.player->toggleFormTips();
  EXPECT_TRUE(rig.player->showCues());
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_TRUE(rig.video->playing);
  EXPECT_EQ(rig.heard(), kNameAudio);
  // The sound settings leave a player showing its form tips alone.
  rig.player->openSoundSettings();
  rig.player->closeSoundSettings();
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_TRUE(rig.video->playing);

  rig.player->toggleFormTips();
  EXPECT_FALSE(rig.player->showCues());
  EXPECT_TRUE(rig.player->isPlaying());
}

TEST(ExercisePlayer, ThePausedApplicationStopsTheAudioOnly) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  rig.open();
  rig.player->applicationPaused();
  EXPECT_EQ(rig.heard(), std::nullopt);
  EXPECT_FALSE(rig.audio->isPlaying());
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_TRUE(rig.video->playing);
}

TEST(ExercisePlayer, ForwardStopsThenEnds) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  rig.open();
  rig.player->forward();
  // Skipping reports through the same `onEnd` as a count that runs out, and exactly once.
  EXPECT_EQ(rig.ends, 1);
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_FALSE(rig.video->playing);
}

TEST(ExercisePlayer, PlayAfterTheEndEndsAgainAtOnceAndRestartCountsAfresh) {
  ExerciseRig rig(ExerciseKind::Prescription, 3);
  rig.open();
  // One second more than the duration, to show that the end is not reported again while the player
  // stands at 0.
  rig.clock->advance(std::chrono::seconds(4));
  ASSERT_EQ(rig.ends, 1);
  EXPECT_FALSE(rig.player->isPlaying());

  // The screen left stopped at 0 (its preview closed): play ends the exercise again at once.
  rig.player->togglePlay();
  // A single millisecond is enough: the first wake-up comes as soon as play starts, not a second
  // later, and at 0 it ends the exercise.
  rig.clock->advance(std::chrono::milliseconds(1));
  EXPECT_EQ(rig.ends, 2);
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_EQ(rig.player->secondsLeft(), 0);

  rig.player->restart();
  EXPECT_EQ(rig.player->secondsLeft(), 3);
  // Two seconds come off within 1.5 s because the first goes at once: 3 becomes 2 on starting and
  // 1 a second later.
  rig.clock->advance(std::chrono::milliseconds(1500));
  EXPECT_EQ(rig.player->secondsLeft(), 1);
  EXPECT_EQ(rig.ends, 2);
}

// Only the workout stops before going back. Without a previous exercise the call must change
// nothing, so even the workout plays on.
TEST(ExercisePlayer, PreviousStopsTheWorkoutFirstAndDoesNothingWithoutAPreviousExercise) {
  const struct {
    ExerciseKind kind;
    bool hasPrevious;
    int previous;
    // Expected value of `isPlaying()` after `previous()`.
    bool stillPlaying;
  } cases[] = {
      {ExerciseKind::Prescription, true, 1, true},
      {ExerciseKind::Workout, true, 1, false},
      {ExerciseKind::Prescription, false, 0, true},
      {ExerciseKind::Workout, false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "workout " << (c.kind == ExerciseKind::Workout)
                                    << ", has previous " << c.hasPrevious);
    // With `false` the rig leaves `onPrevious` unset, and that missing callback is what makes
    // `hasPrevious()` false.
    ExerciseRig rig(c.kind, 30, c.hasPrevious);
    rig.open();
    EXPECT_EQ(rig.player->hasPrevious(), c.hasPrevious);
    rig.player->previous();
    EXPECT_EQ(rig.previous, c.previous);
    EXPECT_EQ(rig.player->isPlaying(), c.stillPlaying);
  }
}

TEST(ExercisePlayer, DisposingReleasesEverythingAndSilencesLateEvents) {
  ExerciseRig rig(ExerciseKind::Workout, 30);
  rig.player->startUp();
  rig.player->dispose();
  EXPECT_EQ(rig.video->disposals, 1);
  EXPECT_FALSE(rig.player->isPlaying());
  rig.video->finishInitializing();  // the video was still loading
  rig.clock->advance(std::chrono::seconds(60));
  EXPECT_EQ(rig.ends, 0);
  EXPECT_FALSE(rig.audio->isAttached());
  EXPECT_FALSE(rig.output->open);
}

}  // namespace
