// When the half-way and count-down cues are appended, for both exercise screens, and how the
// audio switches and a restart change the playlist.
#include <gtest/gtest.h>

#include "exercise_rig.h"

using namespace kest::media;
using kest::media::test::ExerciseRig;
using kest::media::test::kFormTipAudio;
using kest::media::test::kNameAudio;

namespace {

using Appended = std::vector<std::pair<int, QUrl>>;

TEST(CueSchedule, HalfWayAtHalfTheDurationRoundedDownAndCountDownAtThree) {
  const struct {
    const char* what;
    ExerciseKind kind;
    int duration;
    Appended cues;
  } cases[] = {
      {"prescription, 30 s",
       ExerciseKind::Prescription,
       30,
       {{15, halfWayCue()}, {3, countdownCue()}}},
      {"workout, 30 s (counts from 31)",
       ExerciseKind::Workout,
       30,
       {{15, halfWayCue()}, {3, countdownCue()}}},
      {"prescription, 45 s",
       ExerciseKind::Prescription,
       45,
       {{22, halfWayCue()}, {3, countdownCue()}}},
      {"workout, 45 s", ExerciseKind::Workout, 45, {{22, halfWayCue()}, {3, countdownCue()}}},
      // Half-way falls on the count-down's second: half-way first, then the count-down.
      {"prescription, 6 s",
       ExerciseKind::Prescription,
       6,
       {{3, halfWayCue()}, {3, countdownCue()}}},
      {"workout, 7 s", ExerciseKind::Workout, 7, {{3, halfWayCue()}, {3, countdownCue()}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExerciseRig rig(c.kind, c.duration);
    rig.open();
    EXPECT_EQ(rig.runUntil(ExerciseRig::kToTheEnd), c.cues);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.player->secondsLeft(), 0);
    // Each cue is played as soon as it is appended: the last one is what is heard.
    EXPECT_EQ(rig.heard(), countdownCue());
  }
}

// The timing switch has to be read when a cue falls due. A player that fixed its cues at start-up
// would still append both here.
TEST(CueSchedule, TimingCuesSwitchedOffMidExerciseAppendNothingMore) {
  for (const auto kind : {ExerciseKind::Prescription, ExerciseKind::Workout}) {
    ExerciseRig rig(kind, 30);
    rig.open();
    // 20 is above the half-way second, 30 / 2 = 15, so both cues still lie ahead when the switch
    // changes.
    EXPECT_EQ(rig.runUntil(20), Appended{});
    // The setter takes no value: the switch starts on, and this one call turns it off.
    rig.switches(kind)->setTimingCues();
    EXPECT_EQ(rig.runUntil(ExerciseRig::kToTheEnd), Appended{});
    // Switching the cues off leaves the clips already in the playlist alone.
    EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio}));
    EXPECT_EQ(rig.ends, 1);
  }
}

TEST(CueSchedule, EachScreenReadsOnlyItsOwnSwitches) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  // Both screens' switches live in the same container, so a player reading the wrong controller
  // would lose its cues here. The change comes before start-up, so that a value read early would
  // show the mix-up too.
  rig.switches(ExerciseKind::Workout)->setTimingCues();
  rig.open();
  EXPECT_EQ(rig.runUntil(ExerciseRig::kToTheEnd),
            (Appended{{15, halfWayCue()}, {3, countdownCue()}}));
}

TEST(CueSchedule, ARestartAfterTheHalfWayCueRebuildsThePlaylist) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  rig.open();
  rig.runUntil(12);
  ASSERT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio, halfWayCue()}));

  rig.player->restart();
  EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio}));
  EXPECT_EQ(rig.audio->currentIndex(), 0u);
  EXPECT_EQ(rig.heard(), kNameAudio);
  EXPECT_EQ(rig.player->secondsLeft(), 30);
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_EQ(rig.video->seeksToStart, 1);
  // The half-way cue comes again only when the half-way point does.
  EXPECT_EQ(rig.runUntil(ExerciseRig::kToTheEnd),
            (Appended{{15, halfWayCue()}, {3, countdownCue()}}));
}

TEST(CueSchedule, TheInitialPlaylistFollowsTheNameAndFormTipSwitches) {
  const struct {
    bool nameOn;
    bool tipsOn;
    std::vector<QUrl> playlist;
  } cases[] = {
      {true, true, {kNameAudio, kFormTipAudio}},
      {false, true, {kFormTipAudio}},
      {true, false, {kNameAudio}},
      {false, false, {}},
  };
  for (const auto kind : {ExerciseKind::Prescription, ExerciseKind::Workout}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "name " << c.nameOn << ", tips " << c.tipsOn);
      ExerciseRig rig(kind, 30);
      if (!c.nameOn) rig.switches(kind)->setAudioName();
      if (!c.tipsOn) rig.switches(kind)->setFormTips();
      rig.open();
      EXPECT_EQ(rig.audio->clips(), c.playlist);
      EXPECT_EQ(rig.heard(),
                c.playlist.empty() ? std::nullopt : std::optional<QUrl>(c.playlist.front()));
    }
  }
}

TEST(CueSchedule, ConfirmingNewSoundSettingsRebuildsThePlaylistFromThem) {
  ExerciseRig rig(ExerciseKind::Workout, 30);
  rig.open();
  rig.runUntil(20);
  int requests = 0;
  QObject::connect(rig.player.get(), &ExercisePlayer::soundSettingsRequested, [&] { ++requests; });

  rig.player->openSoundSettings();
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_FALSE(rig.video->playing);
  EXPECT_EQ(rig.heard(), std::nullopt);

  rig.switches(ExerciseKind::Workout)->setAudioName();
  rig.player->closeSoundSettings();
  EXPECT_EQ(rig.audio->clips(), std::vector<QUrl>{kFormTipAudio});
  EXPECT_TRUE(rig.player->isPlaying());
  EXPECT_TRUE(rig.video->playing);
  EXPECT_EQ(rig.heard(), kFormTipAudio);
}

}  // namespace

namespace heard {

using kest::media::test::fakeClip;
using kest::media::test::pull;

// The first `count` samples of `clip`, as numbered in the rig.
std::vector<std::int16_t> startOf(const QUrl& clip, int count) {
  const auto at = std::find(kest::media::test::kClips.begin(), kest::media::test::kClips.end(),
                            clip);
  return fakeClip(static_cast<int>(at - kest::media::test::kClips.begin()) + 1, count);
}

// The output writes ahead on each wake, as the sound card's buffer does: when both cues fall on
// one report, the half-way clip's first samples go out (a seek drops what is queued, so they
// may go out more than once), then the count-down cuts it and nothing follows it.
TEST(CueScheduleHeard, TwoCuesInOneReportSoundTheHalfWayStartThenTheCountDown) {
  constexpr std::size_t kAhead = 16;
  for (const auto kind : {ExerciseKind::Prescription, ExerciseKind::Workout}) {
    for (const int duration : {6, 7}) {
      SCOPED_TRACE(testing::Message() << "workout " << (kind == ExerciseKind::Workout) << ", "
                                      << duration << " s");
      ExerciseRig rig(kind, duration);
      rig.switches(kind)->setAudioName();
      rig.switches(kind)->setFormTips();
      rig.output->pullOnWake = kAhead;
      rig.open();
      rig.runUntil(3);
      const std::vector<std::int16_t>& played = rig.output->played;
      ASSERT_GE(played.size(), 2 * kAhead);
      EXPECT_EQ(std::vector(played.begin(), played.begin() + kAhead), startOf(halfWayCue(), kAhead));
      EXPECT_EQ(std::vector(played.end() - kAhead, played.end()), startOf(countdownCue(), kAhead));
      EXPECT_TRUE(std::all_of(played.begin(), played.end() - kAhead,
                              [](std::int16_t sample) { return sample / 1000 == 3; }))
          << "only the half-way clip before the count-down";
      EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{halfWayCue(), countdownCue()}));
    }
  }
}

// The application's pause silences the clip that speaks at once and for good: the count runs on
// and the next cue is what sounds again (the cue schedule plays the audio player).
TEST(CueScheduleHeard, APauseSilencesAtOnceAndTheNextCueSoundsAgain) {
  ExerciseRig rig(ExerciseKind::Prescription, 30);
  rig.open();
  EXPECT_EQ(pull(*rig.output, 100), startOf(kNameAudio, 100));
  rig.player->applicationPaused();
  EXPECT_EQ(pull(*rig.output, 100), std::vector<std::int16_t>(100, 0));
  rig.runUntil(16);
  EXPECT_EQ(rig.heard(), std::nullopt);
  rig.runUntil(15);
  EXPECT_EQ(pull(*rig.output, 100), startOf(halfWayCue(), 100));
}

// A switch is read when its cue falls due: switched on again after being off at the half-way
// point, the count-down sounds.
TEST(CueScheduleHeard, TimingCuesSwitchedBackOnSoundFromTheirNextPoint) {
  ExerciseRig rig(ExerciseKind::Workout, 30);
  rig.open();
  rig.switches(ExerciseKind::Workout)->setTimingCues();
  rig.runUntil(14);
  EXPECT_EQ(rig.audio->clips(), (std::vector<QUrl>{kNameAudio, kFormTipAudio}));
  rig.switches(ExerciseKind::Workout)->setTimingCues();
  rig.runUntil(3);
  EXPECT_EQ(pull(*rig.output, 50), startOf(countdownCue(), 50));
}

}  // namespace heard
