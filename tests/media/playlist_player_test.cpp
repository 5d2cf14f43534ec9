// The playlist player: clips one after another, clips arriving while it plays, skipping what
// cannot play, silence without an output; the one-shot sounds; the packaged cues.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>

#include "media/audio_cues.h"
#include "media/media_clip_output.h"
#include "media/one_shot_sound.h"
#include "media/playlist_player.h"
#include "support/event_loop.h"
#include "support/fake_clip_output.h"
#include "support/task_outcome.h"

using namespace kest::media;
using kest::media::test::FakeClipOutput;
using kest::media::test::finishClip;
using kest::test::runTask;

namespace {

const QUrl kA{"https://media.example/a.mp3"};
const QUrl kB{"https://media.example/b.mp3"};
const QUrl kC{"https://media.example/c.mp3"};

class PlaylistPlayerTest : public ::testing::Test {
 protected:
  void attach() { ASSERT_FALSE(runTask(player_.attach()).error); }
  // Appends and lets the event loop turn, as a late clip starts on the next turn.
  void append(const QUrl& clip) {
    (void)runTask(player_.append(clip));
    kest::test::drainEvents();
  }

  std::shared_ptr<FakeClipOutput::Log> output_ = std::make_shared<FakeClipOutput::Log>();
  PlaylistPlayer player_{std::make_unique<FakeClipOutput>(output_)};
};

TEST_F(PlaylistPlayerTest, PlaysItsClipsOneAfterAnotherAndClipsAsTheyArrive) {
  attach();
  player_.play();
  EXPECT_TRUE(output_->loaded.empty());  // nothing to play yet
  append(kA);                            // arrives after play was asked for: starts at once
  append(kB);
  EXPECT_EQ(output_->loaded, std::vector<QUrl>{kA});
  EXPECT_TRUE(output_->playing);
  finishClip(*output_);
  EXPECT_EQ(output_->loaded, (std::vector<QUrl>{kA, kB}));
  EXPECT_TRUE(output_->playing);
  finishClip(*output_, false);  // b could not play: skipped like a finished clip
  EXPECT_EQ(player_.currentIndex(), std::nullopt);
  append(kC);
  EXPECT_EQ(output_->loaded, (std::vector<QUrl>{kA, kB, kC}));
  EXPECT_TRUE(output_->playing);
}

TEST_F(PlaylistPlayerTest, SeekingToAClipPlaysItFromItsStart) {
  attach();
  append(kA);
  append(kB);
  player_.play();
  (void)runTask(player_.seekToClip(1));
  EXPECT_EQ(output_->current, kB);
  EXPECT_TRUE(output_->playing);
  player_.stop();
  (void)runTask(player_.seekToClip(0));
  EXPECT_EQ(output_->current, kA);
  EXPECT_FALSE(output_->playing);  // stopped players stay stopped
}

TEST_F(PlaylistPlayerTest, StaysSilentUntilAttachedAndForeverWithoutAnOutput) {
  append(kA);
  player_.play();
  EXPECT_TRUE(output_->loaded.empty());
  attach();
  EXPECT_EQ(output_->current, kA);
  EXPECT_TRUE(output_->playing);

  auto silent = std::make_shared<FakeClipOutput::Log>();
  silent->available = false;
  PlaylistPlayer player(std::make_unique<FakeClipOutput>(silent));
  const auto attached = runTask(player.attach());
  EXPECT_THROW(std::rethrow_exception(attached.error), AudioUnavailable);
  (void)runTask(player.append(kA));
  player.play();
  EXPECT_FALSE(player.isAttached());
  EXPECT_TRUE(silent->loaded.empty());
}

TEST(OneShotSound, PlaysItsClipOnceAndStopsWhenTheApplicationPauses) {
  auto output = std::make_shared<FakeClipOutput::Log>();
  OneShotSound sound(welcomeCue(),
                     std::make_unique<PlaylistPlayer>(std::make_unique<FakeClipOutput>(output)));
  (void)runTask(sound.start());
  EXPECT_EQ(output->loaded, std::vector<QUrl>{welcomeCue()});
  EXPECT_TRUE(output->playing);
  sound.applicationPaused();
  EXPECT_FALSE(output->playing);
}

TEST(OneShotSound, WithoutSoundItStartsQuietly) {
  auto output = std::make_shared<FakeClipOutput::Log>();
  output->available = false;
  OneShotSound sound(completeCue(),
                     std::make_unique<PlaylistPlayer>(std::make_unique<FakeClipOutput>(output)));
  const auto started = runTask(sound.start());
  EXPECT_TRUE(started.finished);
  EXPECT_FALSE(started.error);
  EXPECT_TRUE(output->loaded.empty());
}

TEST(AudioCues, TheFourCuesArePackaged) {
  for (const QUrl& cue : {welcomeCue(), countdownCue(), halfWayCue(), completeCue()}) {
    QFile file(":" + cue.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cue.toString().toStdString();
    EXPECT_TRUE(file.read(3) == "ID3" || file.size() > 1000) << cue.toString().toStdString();
  }
}

// The real output on this machine: it attaches exactly when there is an audio device, and a
// playlist on it can be driven either way without trouble.
TEST(MediaClipOutput, AttachesExactlyWhenThereIsAnAudioDevice) {
  PlaylistPlayer player(std::make_unique<MediaClipOutput>());
  const auto attached = runTask(player.attach());
  EXPECT_EQ(player.isAttached(), !QMediaDevices::defaultAudioOutput().isNull());
  if (attached.error) {
    EXPECT_THROW(std::rethrow_exception(attached.error), AudioUnavailable);
  }
  (void)runTask(player.append(halfWayCue()));
  (void)runTask(player.append(QUrl()));
  player.play();
  kest::test::drainEvents();
  player.stop();
}

}  // namespace
