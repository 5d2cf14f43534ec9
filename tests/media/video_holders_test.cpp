// The cached-file lookup, the video player service and the holder-owned players: where a player
// comes from, how failures show, and that one URL's watchers share one player.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "media/media_cache_holders.h"
#include "media/video_player_holders.h"
#include "support/event_loop.h"
#include "support/fake_video_player.h"
#include "support/media_samples.h"
#include "support/scripted_http_server.h"
#include "support/task_outcome.h"

using namespace kest::media;
using kest::media::test::FakeVideoPlayer;
using kest::state::Container;
using kest::state::LoadState;
using kest::test::drainEvents;
using kest::test::fileReply;
using kest::test::runTask;
using kest::test::ScriptedHttpServer;
using kest::test::waitUntil;

namespace {

const QByteArray kVideoClip = kest::test::mp4Bytes(5500);

// A cache in a temporary folder, fed by a local server, given to a container.
class MediaHoldersTest : public ::testing::Test {
 protected:
  MediaHoldersTest() { server_.answer("GET", "/clip.mp4", fileReply(kVideoClip)); }

  // Looks for the file on disk where the cache would put it, rather than asking the cache whether
  // it has it.
  [[nodiscard]] bool isCached(const QString& url) const {
    return QFileInfo(cache_->pathFor(url)).isFile();
  }

  QTemporaryDir root_;
  ScriptedHttpServer server_;
  // Declaration order matters here: the URL needs the server already listening, and the cache
  // below needs the folder. In reverse, the fixture lets go of its cache before the folder is
  // removed.
  const QString url_ = server_.url("/clip.mp4");
  std::shared_ptr<MediaFileCache> cache_ =
      std::make_shared<MediaFileCache>(root_.path(), std::make_shared<QNetworkAccessManager>());
};

TEST_F(MediaHoldersTest, TheLookupGivesNothingAndDownloadsThenGivesTheLocalFile) {
  Container container({mediaFileCacheProvider.overrideWithValue(cache_)});
  const auto holder = cachedFileProvider(url_.toStdString());
  {
    // The subscription keeps the holder alive for this block; leaving the block closes it, which
    // the check for discarding below depends on.
    auto watching = container.listen(holder, [](auto&, auto&) {});
    ASSERT_TRUE(waitUntil([&] { return !container.read(holder).isLoading(); }));
    // A miss is a loaded state with an empty value, neither an error nor endless loading, so a
    // watcher can go on to the network.
    EXPECT_EQ(container.read(holder), LoadState<std::optional<CachedFile>>::data(std::nullopt));
    // The lookup has already answered by now, so the download it set off is waited for separately.
    ASSERT_TRUE(waitUntil([&] { return isCached(url_); }));
  }
  drainEvents();
  EXPECT_FALSE(container.exists(holder));  // discarded with its last watcher

  // The first holder is gone, so listening again runs a new lookup, which now finds the file on
  // disk.
  auto watching = container.listen(holder, [](auto&, auto&) {});
  ASSERT_TRUE(waitUntil([&] { return !container.read(holder).isLoading(); }));
  const auto file = container.read(holder).requireValue();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->path, cache_->pathFor(url_));
  // One request across both lookups shows that the second was answered without the network.
  EXPECT_EQ(server_.requests().size(), 1u);
}

// A screen fetched the clip ahead for the next one: the next one's lookup waits for that
// download and gets the local file, with no second request.
TEST_F(MediaHoldersTest, TheLookupOfAClipBeingFetchedAheadWaitsForThatDownload) {
  Container container({mediaFileCacheProvider.overrideWithValue(cache_)});
  cache_->startDownload(url_);
  // Confirms that the download is still under way; if it had already ended, the test would only
  // cover an ordinary cache hit.
  ASSERT_TRUE(cache_->isDownloading(url_));
  const auto holder = cachedFileProvider(url_.toStdString());
  auto watching = container.listen(holder, [](auto&, auto&) {});
  ASSERT_TRUE(waitUntil([&] { return !container.read(holder).isLoading(); }));
  const auto file = container.read(holder).requireValue();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->path, cache_->pathFor(url_));
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(MediaHoldersTest, TheServicePlaysFromTheNetworkFirstAndFromTheCacheOnceDownloaded) {
  std::vector<QUrl> sources;
  // The factory stands in for real player creation and notes each source, so the order of sources
  // shows what the service chose on each call.
  CachedVideoPlayerService service(cache_, [&](const QUrl& source, const VideoPlayerOptions&) {
    sources.push_back(source);
    return std::make_shared<FakeVideoPlayer>(source);
  });
  EXPECT_TRUE(service.options().mixWithOthers);
  EXPECT_FALSE(service.options().allowBackgroundPlayback);

  ASSERT_TRUE(runTask(service.getControllerForVideo(url_)).value);
  // The first call returns before the file is stored. Without this wait the second call could
  // still miss the cache and pick the network URL again.
  ASSERT_TRUE(waitUntil([&] { return isCached(url_); }));
  ASSERT_TRUE(runTask(service.getControllerForVideo(url_)).value);

  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], QUrl(url_));
  EXPECT_EQ(sources[1], QUrl::fromLocalFile(cache_->pathFor(url_)));
  // The fake players fetch nothing, so the single request is the cache's own download.
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(MediaHoldersTest, AnyServiceFailureBecomesFailedToLoadVideoWithItsCause) {
  CachedVideoPlayerService service(cache_, [](const QUrl&, const VideoPlayerOptions&) {
    throw std::runtime_error("no decoder");
    // Never reached; it gives the lambda the return type that the factory needs.
    return std::shared_ptr<VideoPlayer>();
  });
  const auto outcome = runTask(service.getControllerForVideo(url_));
  ASSERT_TRUE(outcome.error);
  // The description lists the outer message first and then the nested one, so the original reason
  // is not lost in the wrapping.
  EXPECT_EQ(kest::state::describeException(outcome.error),
            "Failed to load video\ncaused by: no decoder");
}

// A service handing out fake players, with their creations counted.
class FakePlayerService final : public VideoPlayerService {
 public:
  QCoro::Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(QString url) override {
    players.push_back(std::make_shared<FakeVideoPlayer>(QUrl(url)));
    co_return std::shared_ptr<VideoPlayer>(players.back());
  }
  void reportUnplayable(const QString& url) override { unplayable.push_back(url.toStdString()); }
  std::vector<std::shared_ptr<FakeVideoPlayer>> players;
  std::vector<std::string> unplayable;
};

class VideoPlayerNotifierTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakePlayerService> service_ = std::make_shared<FakePlayerService>();
  Container container_{{videoPlayerRepositoryProvider.overrideWithValue(
      std::shared_ptr<VideoPlayerService>(service_))}};
  const std::string url_ = "https://media.example/clip.mp4";
};

TEST_F(VideoPlayerNotifierTest, WatchersOfOneUrlShareOneMutedLoopingPlayerDisposedAfterTheLast) {
  const auto holder = videoPlayerNotifierProvider(url_);
  auto first = container_.listen(holder, [](auto&, auto&) {});
  auto second = container_.listen(holder, [](auto&, auto&) {});
  // Two watchers but one call to the service: the second joined the existing holder.
  ASSERT_EQ(service_->players.size(), 1u);
  const auto player = service_->players.front();
  EXPECT_TRUE(container_.read(holder).isLoading());

  // The holder moves on within this call, so its state can be read on the next line without
  // turning the event loop.
  player->finishInitializing();
  const auto state = container_.read(holder);
  ASSERT_TRUE(state.hasValue() && !state.isLoading());
  EXPECT_EQ(*state.value(), player);
  EXPECT_TRUE(player->looping);
  EXPECT_EQ(player->volume, 0.0);
  EXPECT_TRUE(player->playing);

  first.close();
  drainEvents();
  // The second watcher is still there, so closing the first must leave the player alone even after
  // the event loop has turned.
  EXPECT_EQ(player->disposals, 0);
  second.close();
  drainEvents();
  // Exactly one: a player left undisposed and one disposed twice would both fail here.
  EXPECT_EQ(player->disposals, 1);
  EXPECT_FALSE(container_.exists(holder));
}

TEST_F(VideoPlayerNotifierTest, AClipThatCannotBeInitialisedIsTheHoldersError) {
  const auto holder = videoPlayerNotifierProvider(url_);
  auto watching = container_.listen(holder, [](auto&, auto&) {});
  service_->players.front()->finishInitializing(false);
  const auto state = container_.read(holder);
  ASSERT_TRUE(state.hasError());
  EXPECT_EQ(state.trace(), "unplayable");
  EXPECT_EQ(service_->players.front()->disposals, 1);
  EXPECT_EQ(service_->unplayable, std::vector<std::string>{url_});
}

TEST_F(VideoPlayerNotifierTest, APlayerReadyAfterItsWatchersLeftIsDisposedNotStarted) {
  const auto holder = videoPlayerNotifierProvider(url_);
  auto watching = container_.listen(holder, [](auto&, auto&) {});
  // Closed while initialize() is still waiting at its gate, so the holder goes away before the
  // player is ready.
  watching.close();
  drainEvents();
  ASSERT_FALSE(container_.exists(holder));
  // The service's list still owns the player, so it outlives the holder. Its initialisation
  // therefore succeeds below, and what is tested is that the late result is disposed rather than
  // played.
  const auto player = service_->players.front();
  player->finishInitializing();
  EXPECT_FALSE(player->playing);
  EXPECT_EQ(player->disposals, 1);
}

// The real player on this machine: whatever its decoders and audio devices, a stored file that
// verifies but holds no video ends as the holder's error, nothing crashes, and the file goes back
// to the cache to be fetched again.
TEST_F(MediaHoldersTest, TheRealPlayerTurnsAnUnplayableClipIntoTheHoldersErrorAndAFreshFetch) {
  ASSERT_TRUE(runTask(cache_->fetch(url_)).value);
  Container container({mediaFileCacheProvider.overrideWithValue(cache_)});
  const auto holder = videoPlayerNotifierProvider(url_.toStdString());
  auto watching = container.listen(holder, [](auto&, auto&) {});
  ASSERT_TRUE(waitUntil([&] { return !container.read(holder).isLoading(); }, 20000));
  EXPECT_TRUE(container.read(holder).hasError());
  ASSERT_TRUE(waitUntil([&] { return !isCached(url_); }));
  ASSERT_TRUE(runTask(cache_->fetch(url_)).value);
  EXPECT_EQ(server_.requests().size(), 2u);
}

}  // namespace
