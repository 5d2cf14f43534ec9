// The media file cache's bounds, on a clock the test moves: expiry of unused files, the entry and
// byte caps with the least recently used going first, usage times kept across restarts (and what
// a damaged record costs), and files in use or being downloaded that stay whatever the limits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "channel/host_endpoint.h"
#include "media/cache_paths.h"
#include "media/media_file_cache.h"
#include "media/usage_record.h"
#include "media/video_player_service.h"
#include "module/module_instance.h"
#include "support/event_loop.h"
#include "support/fake_video_player.h"
#include "support/media_samples.h"
#include "support/scripted_http_server.h"
#include "support/task_outcome.h"

using namespace kest::media;
using namespace std::chrono_literals;
using kest::test::runTask;
using kest::test::startTask;
using kest::test::fileReply;
using kest::test::ScriptedHttpServer;
using kest::module::MediaCacheLimits;

namespace {

QString urlOf(const std::string& clip) {
  return QString::fromStdString("https://media.example/" + clip + ".mp4");
}

class MediaCacheBoundsTest : public ::testing::Test {
 protected:
  [[nodiscard]] QString cacheDir() const { return QDir(root_.path()).filePath("cache"); }
  [[nodiscard]] QString fileOf(const std::string& clip) const {
    return QDir(cacheDir()).filePath(cacheFileName(urlOf(clip)));
  }

  // A stored file of `bytes` bytes, as a download of an earlier run left it.
  void place(const std::string& clip, qint64 bytes = 1000) const {
    ASSERT_TRUE(QDir().mkpath(cacheDir()));
    QFile file(fileOf(clip));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kest::test::mp4Bytes(bytes));
  }

  // Opens the cache on the folder (closing any earlier one first) and waits until it has read
  // the folder and trimmed.
  void open(MediaCacheLimits limits = {}) {
    cache_.reset();
    cache_ = std::make_shared<MediaFileCache>(cacheDir(), network_, limits, [this] { return now_; });
    trim();
  }
  void trim() { ASSERT_TRUE(runTask(cache_->trim()).finished); }

  std::optional<CachedFile> use(const std::string& clip) {
    auto outcome = runTask(cache_->lookUp(urlOf(clip)));
    return outcome.value ? *outcome.value : std::nullopt;
  }

  // The clips among `clips` whose files are still in the folder.
  [[nodiscard]] std::vector<std::string> kept(const std::vector<std::string>& clips) const {
    std::vector<std::string> present;
    for (const auto& clip : clips) {
      if (QFileInfo::exists(fileOf(clip))) present.push_back(clip);
    }
    return present;
  }

  QTemporaryDir root_;
  WallTime now_ = WallTime(std::chrono::days(20000));
  std::shared_ptr<QNetworkAccessManager> network_ = std::make_shared<QNetworkAccessManager>();
  std::shared_ptr<MediaFileCache> cache_;
};

TEST_F(MediaCacheBoundsTest, AFileUnusedForThirtyDaysGoesAndEachUseStartsItsThirtyDaysAgain) {
  for (const char* clip : {"a", "b", "c"}) place(clip);
  open();  // all three taken as used now: no record yet
  const WallTime start = now_;

  now_ = start + std::chrono::days(20);
  ASSERT_TRUE(use("a"));
  now_ = start + std::chrono::days(25);
  ASSERT_TRUE(use("b"));

  now_ = start + std::chrono::days(30);
  trim();
  EXPECT_EQ(kept({"a", "b", "c"}), (std::vector<std::string>{"a", "b", "c"})) << "30 days exactly";

  now_ = start + std::chrono::days(30) + 1s;
  trim();
  EXPECT_EQ(kept({"a", "b", "c"}), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(use("c"));

  now_ = start + std::chrono::days(50) + 1s;
  trim();
  EXPECT_EQ(kept({"a", "b"}), (std::vector<std::string>{"b"}));
}

TEST_F(MediaCacheBoundsTest, AboveEitherCapTheLeastRecentlyUsedGoFirst) {
  // Placed a (largest) to e; then used in the order below, one minute apart.
  const std::vector<std::string> clips = {"a", "b", "c", "d", "e"};
  const std::vector<qint64> sizes = {500, 400, 300, 200, 100};
  const std::vector<std::string> useOrder = {"c", "a", "e", "b", "d"};
  const struct {
    const char* what;
    int maxEntries;
    std::int64_t maxBytes;
    std::vector<std::string> survivors;
  } cases[] = {
      {"within both caps", 5, 1500, {"a", "b", "c", "d", "e"}},
      {"entry cap", 3, 1500, {"b", "d", "e"}},
      {"byte cap", 5, 1200, {"a", "b", "d", "e"}},
      {"entry cap reached, byte cap needs more", 4, 700, {"b", "d", "e"}},
      {"byte cap reached, entry cap needs more", 2, 1200, {"b", "d"}},
      {"byte cap below the newest file alone", 5, 150, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cache_.reset();
    QDir(cacheDir()).removeRecursively();
    for (std::size_t i = 0; i < clips.size(); ++i) place(clips[i], sizes[i]);
    open({.maxEntries = 100, .maxBytes = 1 << 20});
    for (const auto& clip : useOrder) {
      now_ += 1min;
      ASSERT_TRUE(use(clip));
    }
    open({.maxEntries = c.maxEntries, .maxBytes = c.maxBytes});
    EXPECT_EQ(kept(clips), c.survivors);
  }
}

TEST_F(MediaCacheBoundsTest, UsageTimesSurviveARestartAndAMissingOrDamagedRecordOnlyLosesTheOrder) {
  place("old");
  place("new");
  open();
  now_ += std::chrono::days(10);
  ASSERT_TRUE(use("new"));
  cache_.reset();  // the record is written as the cache closes
  ASSERT_TRUE(QFileInfo::exists(usageRecordPath(cacheDir())));

  // Read back: "old" was last used 10 days before "new", so it expires first and goes first.
  now_ += std::chrono::days(21);
  open();
  EXPECT_EQ(kept({"old", "new"}), (std::vector<std::string>{"new"}));

  const struct {
    const char* what;
    std::optional<QByteArray> record;
    // With an empty record: the times of "old" and "new", written under their real names.
    std::pair<QByteArray, QByteArray> times{};
  } damages[] = {
      {"missing", std::nullopt},
      {"not JSON", "{\"usage\": [1, 2"},
      {"not an object", "[1, 2, 3]"},
      {"times that are not numbers", "", {"\"yesterday\"", "null"}},
      {"times beyond any clock", "", {"1e300", "9.3e15"}},
      {"times before the epoch", "", {"-1e300", "-5"}},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    cache_.reset();
    place("old");
    now_ += std::chrono::days(40);  // both would have expired by the record
    QFile::remove(usageRecordPath(cacheDir()));
    if (damage.record) {
      QByteArray text = *damage.record;
      if (text.isEmpty())
        text = "{\"" + cacheFileName(urlOf("old")).toLatin1() + "\": " + damage.times.first +
               ", \"" + cacheFileName(urlOf("new")).toLatin1() + "\": " + damage.times.second +
               "}";
      QFile file(usageRecordPath(cacheDir()));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(text);
    }
    open({.maxEntries = 5});
    EXPECT_EQ(kept({"old", "new"}), (std::vector<std::string>{"old", "new"}))
        << "files without a readable time are taken as used now";
    now_ += std::chrono::days(30) + 1s;
    trim();
    EXPECT_TRUE(kept({"old", "new"}).empty());
    place("new");
  }
}

TEST_F(MediaCacheBoundsTest, AFileInUseStaysAndGoesOnceLetGoIfStillAboveTheCaps) {
  open({.maxEntries = 1});
  for (const char* clip : {"a", "b", "c"}) place(clip);  // as another instance stores them
  std::optional<CachedFile> held = use("a");               // the oldest use of the three
  ASSERT_TRUE(held);
  now_ += 1min;
  ASSERT_TRUE(use("b"));
  now_ += 1min;
  std::optional<CachedFile> alsoHeld = use("c");

  trim();
  EXPECT_EQ(kept({"a", "b", "c"}), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(use("a"), held) << "still served while held";
  now_ += std::chrono::days(30) + 1min;
  trim();
  EXPECT_EQ(kept({"a", "c"}), (std::vector<std::string>{"a", "c"})) << "expired but in use";

  held.reset();  // let go while the cache is above its cap: it trims by itself
  ASSERT_TRUE(kest::test::waitUntil([&] { return kept({"a"}).empty(); }));
  EXPECT_EQ(kept({"a", "c"}), (std::vector<std::string>{"c"}));
  alsoHeld.reset();
  trim();
  EXPECT_EQ(kept({"c"}), (std::vector<std::string>{})) << "expired, and nothing holds it now";
}

TEST_F(MediaCacheBoundsTest, APlayerOnTheCachedFileKeepsItForAsLongAsItLives) {
  place("clip");
  open();
  CachedVideoPlayerService service(cache_, [](const QUrl& source, const VideoPlayerOptions&) {
    return std::make_shared<test::FakeVideoPlayer>(source);
  });
  std::shared_ptr<VideoPlayer> player = [&] {
    auto outcome = runTask(service.getControllerForVideo(urlOf("clip")));
    return outcome.value ? *outcome.value : nullptr;
  }();
  ASSERT_TRUE(player);
  EXPECT_EQ(static_cast<test::FakeVideoPlayer&>(*player).source, QUrl::fromLocalFile(fileOf("clip")));

  now_ += std::chrono::days(31);
  trim();
  EXPECT_EQ(kept({"clip"}), (std::vector<std::string>{"clip"}));
  player.reset();
  trim();
  EXPECT_TRUE(kept({"clip"}).empty());
}

TEST_F(MediaCacheBoundsTest, NothingIsRemovedUnderADownloadAndItsFileStaysWhileFetched) {
  ScriptedHttpServer server;
  const QByteArray body = kest::test::mp4Bytes(20000);
  server.answer("GET", "/clip.mp4", fileReply(body));
  const QString url = server.url("/clip.mp4");
  open({.maxEntries = 0});

  server.hold();
  auto fetching = startTask(cache_->fetch(url));
  ASSERT_TRUE(kest::test::waitUntil([&] { return server.requests().size() == 1; }));
  trim();  // while the download is on its way
  server.release();
  ASSERT_TRUE(kest::test::waitUntil([&] { return fetching->finished; }));
  ASSERT_TRUE(fetching->value && *fetching->value);
  std::optional<CachedFile> file = *fetching->value;

  trim();
  QFile stored(file->path);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << "the fetched file is kept while held";
  EXPECT_EQ(stored.readAll(), body);
  stored.close();
  file.reset();
  fetching.reset();
  trim();
  EXPECT_FALSE(QFileInfo::exists(cache_->pathFor(url)));
}

TEST(MediaCacheLimits, TheHostGivesThemWithThePlatformAndTheDefaultsAreThirtyDays200And500MB) {
  const MediaCacheLimits defaults;
  EXPECT_EQ(defaults.maxUnusedAge, std::chrono::days(30));
  EXPECT_EQ(defaults.maxEntries, 200);
  EXPECT_EQ(defaults.maxBytes, 500 * 1024 * 1024);
  const MediaCacheLimits chosen{.maxUnusedAge = std::chrono::days(7), .maxEntries = 50,
                                .maxBytes = 100 * 1024 * 1024};
  for (const auto& limits : {defaults, chosen}) {
    kest::module::ModuleInstance module(
        kest::module::Platform{.messenger = std::make_shared<kest::channel::HostEndpoint>(),
                               .navigator = nullptr,
                               .channelName = "kest.test/host",
                               .mediaCacheLimits = limits});
    EXPECT_EQ(module.container().read(kest::module::mediaCacheLimitsProvider), limits);
  }
}

}  // namespace
