// The playlist player: clips fetched and decoded once, late clips sounding as they arrive, what
// cannot play passed over, silence without an output; the one-shot sounds; the packaged cues
// and the real output and decoder.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>

#include "media/audio_cues.h"
#include "media/audio_sink_output.h"
#include "media/clip_decoder.h"
#include "media/one_shot_sound.h"
#include "media/playlist_player.h"
#include "media/resource_file.h"
#include "support/event_loop.h"
#include "support/fake_pcm_output.h"
#include "support/task_outcome.h"

using namespace kest::media;
using kest::media::test::fakeClip;
using kest::media::test::FakePlaylist;
using kest::media::test::pull;
using kest::test::runTask;

namespace {

const QUrl kA{"https://media.example/a.mp3"};
const QUrl kB{"https://media.example/b.mp3"};
const QUrl kC{"https://media.example/c.mp3"};

class PlaylistPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.clips->give(kA, fakeClip(1, 10));
    rig_.clips->give(kB, fakeClip(2, 10));
  }
  void attach() { ASSERT_FALSE(runTask(player().attach()).error); }
  void append(const QUrl& clip) { ASSERT_TRUE(runTask(player().append(clip)).finished); }
  PlaylistPlayer& player() { return *rig_.player; }
  std::vector<std::int16_t> heard(std::size_t count) { return pull(*rig_.output, count); }

  FakePlaylist rig_;
};

TEST_F(PlaylistPlayerTest, EachClipIsLoadedOnceHoweverOftenItIsAppended) {
  attach();
  append(kA);
  append(kA);
  append(kB);
  (void)runTask(player().clear());
  append(kA);  // a rebuilt playlist plays what was decoded before
  EXPECT_EQ(rig_.clips->loads(), (std::vector<QUrl>{kA, kB}));
  player().play();
  EXPECT_EQ(heard(10), fakeClip(1, 10));
}

TEST_F(PlaylistPlayerTest, TwoEntriesOfOneClipPlayOneAfterTheOtherInFull) {
  attach();
  append(kA);
  append(kA);
  player().play();
  std::vector<std::int16_t> twice = fakeClip(1, 10);
  twice.insert(twice.end(), twice.begin(), twice.end());
  EXPECT_EQ(heard(20), twice);
}

TEST_F(PlaylistPlayerTest, ALateClipWakesTheOutputWhenItArrivesAndAFailedOneIsSkipped) {
  rig_.clips->holdBack(kB);
  attach();
  player().play();
  append(kC);  // cannot be loaded
  append(kB);
  EXPECT_EQ(heard(3), std::vector<std::int16_t>(3, 0));
  const int wakes = rig_.output->wakes;
  rig_.clips->arrive(kB);
  EXPECT_GT(rig_.output->wakes, wakes);
  EXPECT_EQ(heard(3), fakeClip(2, 3));
}

TEST_F(PlaylistPlayerTest, StopsAndSeeksDropWhatTheOutputHoldsSoTheyAreHeardAtOnce) {
  attach();
  append(kA);
  append(kB);
  player().play();
  (void)heard(4);
  const int flushes = rig_.output->flushes;
  (void)runTask(player().seekToClip(1));
  EXPECT_EQ(rig_.output->flushes, flushes + 1);
  EXPECT_EQ(heard(2), fakeClip(2, 2));
  player().stop();
  EXPECT_EQ(rig_.output->flushes, flushes + 2);
  EXPECT_EQ(heard(2), std::vector<std::int16_t>(2, 0));
}

TEST_F(PlaylistPlayerTest, StaysSilentUntilAttachedAndForeverWithoutAnOutput) {
  append(kA);
  player().play();
  EXPECT_FALSE(rig_.output->open);
  attach();
  EXPECT_EQ(heard(2), fakeClip(1, 2));

  FakePlaylist silent;
  silent.output->available = false;
  const auto attached = runTask(silent.player->attach());
  EXPECT_THROW(std::rethrow_exception(attached.error), AudioUnavailable);
  (void)runTask(silent.player->append(kA));
  silent.player->play();
  EXPECT_FALSE(silent.player->isAttached());
  EXPECT_EQ(pull(*silent.output, 2), std::vector<std::int16_t>(2, 0));
}

TEST(OneShotSound, PlaysItsClipOnceAndStopsWhenTheApplicationPauses) {
  FakePlaylist rig;
  rig.clips->give(welcomeCue(), fakeClip(1, 10));
  OneShotSound sound(welcomeCue(),
                     std::make_unique<PlaylistPlayer>(
                         std::make_unique<kest::media::test::FakePcmOutput>(rig.output),
                         std::make_shared<ClipLibrary>(rig.clips->loader())));
  (void)runTask(sound.start());
  EXPECT_EQ(pull(*rig.output, 4), fakeClip(1, 4));
  sound.applicationPaused();
  EXPECT_EQ(pull(*rig.output, 4), std::vector<std::int16_t>(4, 0));
}

TEST(OneShotSound, WithoutSoundItStartsQuietly) {
  FakePlaylist rig;
  rig.output->available = false;
  OneShotSound sound(completeCue(),
                     std::make_unique<PlaylistPlayer>(
                         std::make_unique<kest::media::test::FakePcmOutput>(rig.output),
                         std::make_shared<ClipLibrary>(rig.clips->loader())));
  const auto started = runTask(sound.start());
  EXPECT_TRUE(started.finished);
  EXPECT_FALSE(started.error);
  EXPECT_FALSE(rig.output->open);
}

TEST(AudioCues, TheFourCuesArePackagedAndDecodeFromTheirFileCopies) {
  for (const QUrl& cue : {welcomeCue(), countdownCue(), halfWayCue(), completeCue()}) {
    SCOPED_TRACE(cue.toString().toStdString());
    const QUrl file = playableUrl(cue);
    ASSERT_TRUE(file.isLocalFile());
    const auto decoded = runTask(decodeClipFile(file.toLocalFile()));
    ASSERT_TRUE(decoded.finished);
    ASSERT_FALSE(decoded.error);
    // Each cue lasts between a tenth of a second and a few seconds.
    EXPECT_GT(decoded.value->size(), std::size_t{kPcmSampleRate / 10});
    EXPECT_LT(decoded.value->size(), std::size_t{kPcmSampleRate * 5});
  }
}

TEST(ClipDecoder, WhatIsNotAudioFailsToDecode) {
  QTemporaryDir dir;
  const QString text = dir.filePath("not-audio.mp3");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("this is text, not sound\n");
  file.close();
  for (const QString& path : {text, dir.filePath("missing.mp3")}) {
    SCOPED_TRACE(path.toStdString());
    const auto decoded = runTask(decodeClipFile(path), 10000);
    ASSERT_TRUE(decoded.finished);
    EXPECT_TRUE(decoded.error);
  }
}

// The real output on this machine: it opens exactly when there is an audio device, and a
// playlist on it can be driven either way without trouble.
TEST(AudioSinkOutput, OpensExactlyWhenThereIsAnAudioDevice) {
  PlaylistPlayer player(std::make_unique<AudioSinkOutput>(),
                        std::make_shared<ClipLibrary>(cachedClipLoader({})));
  const auto attached = runTask(player.attach());
  EXPECT_EQ(player.isAttached(), !QMediaDevices::defaultAudioOutput().isNull());
  if (attached.error) {
    EXPECT_THROW(std::rethrow_exception(attached.error), AudioUnavailable);
  }
  (void)runTask(player.append(halfWayCue()));
  (void)runTask(player.append(QUrl()));
  player.play();
  kest::test::waitUntil([] { return false; }, 200);
  player.stop();
}

}  // namespace
