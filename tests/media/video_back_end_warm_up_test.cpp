// The media back end's warm-up: one muted player of the packaged clip, loaded and disposed, the
// first time only; a clip that cannot be loaded ends it all the same, leaving nothing behind.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <vector>

#include "media/media_video_player.h"
#include "media/video_back_end_warm_up.h"
#include "support/event_loop.h"
#include "support/fake_video_player.h"

using namespace kest::media;
using kest::media::test::FakeVideoPlayer;
using kest::test::waitUntil;
using State = VideoBackEndWarmUp::State;

namespace {

// A warm-up over fake players, keeping each player it was given.
struct FakeWarmUp {
  std::vector<std::shared_ptr<FakeVideoPlayer>> players;
  VideoBackEndWarmUp warmUp{[this](const QUrl& source, const VideoPlayerOptions&) {
    players.push_back(std::make_shared<FakeVideoPlayer>(source));
    return players.back();
  }};
};

TEST(VideoBackEndWarmUpTest, LoadsThePackagedClipMutedOnceThenDisposesIt) {
  for (const bool loads : {true, false}) {
    SCOPED_TRACE(loads ? "the clip loads" : "the clip cannot be loaded");
    FakeWarmUp fake;
    EXPECT_EQ(fake.warmUp.state(), State::NotStarted);
    (void)fake.warmUp.run();
    ASSERT_EQ(fake.players.size(), 1u);
    const auto& player = fake.players.front();
    // Played from a file, as the media cache's clips are.
    EXPECT_TRUE(player->source.isLocalFile()) << player->source.toString().toStdString();
    EXPECT_TRUE(QFileInfo(player->source.toLocalFile()).size() > 0);
    EXPECT_EQ(player->volume, 0.0);
    EXPECT_EQ(fake.warmUp.state(), State::Running);
    // Asked again while it runs: nothing more.
    (void)fake.warmUp.run();
    EXPECT_EQ(fake.players.size(), 1u);

    player->finishInitializing(loads);
    ASSERT_TRUE(waitUntil([&] { return fake.warmUp.state() == State::Done; }));
    EXPECT_EQ(player->disposals, 1);
    EXPECT_FALSE(player->playing);
    (void)fake.warmUp.run();
    EXPECT_EQ(fake.players.size(), 1u);
  }
}

// The real back end: the packaged clip is one the module's players can load, and afterwards no
// player is left.
TEST(VideoBackEndWarmUpTest, ThePackagedClipLoadsInARealPlayerThatGoesAway) {
  std::shared_ptr<MediaVideoPlayer> kept;
  VideoBackEndWarmUp warmUp([&kept](const QUrl& source, const VideoPlayerOptions& options) {
    kept = std::make_shared<MediaVideoPlayer>(source, options);
    return kept;
  });
  (void)warmUp.run();
  ASSERT_TRUE(waitUntil([&] { return warmUp.state() == State::Done; }, 15'000));
  ASSERT_TRUE(kept);
  if (!QMediaPlayer().isAvailable()) GTEST_SKIP() << "no media back end";
  EXPECT_TRUE(kept->isInitialized());
  EXPECT_FALSE(kept->isPlaying());
  kept.reset();
  EXPECT_EQ(MediaVideoPlayer::liveInstances(), 0);
}

}  // namespace
