// The media file cache against a local HTTP server: downloads, reuse across restarts, one
// download per URL, incomplete, oversized and wrong answers, wrong or unplayable stored files,
// leftovers of a crash, and file names that stay inside the cache folder whatever the URL says.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "media/cache_paths.h"
#include "media/media_file_cache.h"
#include "support/event_loop.h"
#include "support/media_samples.h"
#include "support/scripted_http_server.h"
#include "support/task_outcome.h"

using namespace kest::media;
using kest::test::fileReply;
using kest::test::runTask;
using kest::test::ScriptedHttpServer;
using kest::test::startTask;

namespace {

const QByteArray kClip = kest::test::mp4Bytes(22000);
constexpr char kVideo[] = "video/mp4";

// Gives an empty array when the file cannot be opened, so a missing file fails a comparison with
// `kClip` instead of stopping the test.
QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a cache against a local server inside a temporary folder. The cache gets a subfolder of its
// own, so that a file written outside it would show up beside it. Calling `makeCache()` again on
// the same folder stands for a restart.
class MediaFileCacheTest : public ::testing::Test {
 protected:
  [[nodiscard]] QString cacheDir() const { return QDir(root_.path()).filePath("cache"); }
  [[nodiscard]] std::unique_ptr<MediaFileCache> makeCache() const {
    return std::make_unique<MediaFileCache>(cacheDir(), network_);
  }
  // Every file in the cache folder but its usage record, temporaries included.
  [[nodiscard]] QStringList cacheFiles() const {
    // `Hidden` is needed because `Files` alone leaves hidden entries out, and a leftover temporary
    // must not go unnoticed.
    QStringList files = QDir(cacheDir()).entryList(QDir::Files | QDir::Hidden);
    // Does nothing when no record has been written yet.
    files.removeOne(QFileInfo(usageRecordPath(cacheDir())).fileName());
    return files;
  }
  // Gives no file both for a failed download and for a task that never finished; the check inside
  // tells the two apart.
  std::optional<CachedFile> fetch(const QString& url) {
    auto outcome = runTask(cache_->fetch(url));
    EXPECT_TRUE(outcome.finished);
    return outcome.value ? *outcome.value : std::nullopt;
  }
  std::optional<CachedFile> lookUp(MediaFileCache& cache, const QString& url) {
    auto outcome = runTask(cache.lookUp(url));
    return outcome.value ? *outcome.value : std::nullopt;
  }

  // Declared first, so it is destroyed last and the folder is removed only after the cache has
  // closed.
  QTemporaryDir root_;
  ScriptedHttpServer server_;
  std::shared_ptr<QNetworkAccessManager> network_ = std::make_shared<QNetworkAccessManager>();
  // Must stay below `root_` and `network_`: members are initialised in the order of declaration,
  // and `makeCache()` uses both.
  std::unique_ptr<MediaFileCache> cache_ = makeCache();
};

TEST_F(MediaFileCacheTest, FirstFetchDownloadsAndLaterOnesUseTheLocalFileAlsoAfterARestart) {
  server_.answer("GET", "/clip.mp4", fileReply(kClip));
  const QString url = server_.url("/clip.mp4");
  EXPECT_EQ(lookUp(*cache_, url), std::nullopt);

  const auto first = fetch(url);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, cache_->pathFor(url));
  EXPECT_EQ(contentsOf(first->path), kClip);
  EXPECT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests().front().header("authorization"), "") << "media carry no key";

  EXPECT_EQ(fetch(url), first);
  EXPECT_EQ(lookUp(*cache_, url), first);

  cache_ = makeCache();  // the module starts again on the same folder
  EXPECT_EQ(lookUp(*cache_, url), first);
  EXPECT_EQ(fetch(url), first);
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(MediaFileCacheTest, SimultaneousRequestsForOneUrlShareOneDownload) {
  server_.answer("GET", "/clip.mp4", fileReply(kClip));
  const QString url = server_.url("/clip.mp4");
  // Holds the replies back, so that the first download is still running when the other requests
  // arrive.
  server_.hold();
  auto first = startTask(cache_->fetch(url));
  // A download started without waiting for its result has to join the running one just as a second
  // fetch does.
  cache_->startDownload(url);
  auto second = startTask(cache_->fetch(url));
  // Waits for the request to reach the server, so that the checks below see a download truly under
  // way.
  ASSERT_TRUE(kest::test::waitUntil([&] { return server_.requests().size() == 1; }));
  EXPECT_TRUE(cache_->isDownloading(url));
  EXPECT_FALSE(first->finished);
  server_.release();

  ASSERT_TRUE(kest::test::waitUntil([&] { return first->finished && second->finished; }));
  ASSERT_TRUE(first->value && *first->value);
  EXPECT_EQ(*first->value, *second->value);
  // Counted again after both have finished, to catch a second request sent late.
  EXPECT_EQ(server_.requests().size(), 1u);
  // The entry for a running download has to go when it ends, or later requests would join one that
  // is already over.
  EXPECT_FALSE(cache_->isDownloading(url));
}

TEST_F(MediaFileCacheTest, AnIncompleteFailedOrWrongAnswerLeavesNoFile) {
  using Fault = kest::test::ScriptedReply::Fault;
  const QByteArray page = "<!DOCTYPE html><html><body>Sign in to use this network</body></html>";
  server_.answer("GET", "/portal", fileReply(page, "text/html"));
  const struct {
    const char* what;
    kest::test::ScriptedReply reply;
  } cases[] = {
      {"connection closed halfway",
       {.contentType = kVideo, .body = kClip, .fault = Fault::CloseMidBody}},
      {"not found", {.status = 404, .contentType = kVideo, .body = kClip}},
      {"a captive portal's redirect to its page",
       kest::test::redirectReply(server_.url("/portal").toStdString())},
      {"an HTML page with status 200", fileReply(page, "text/html")},
      {"an HTML page as a binary", fileReply(page)},
      {"a picture's type for a clip", fileReply(kClip, "image/png")},
      {"HTTP/1.0 body cut short without a length",
       {.contentType = kVideo,
        .body = kClip,
        .fault = Fault::CloseMidBody,
        .announceLength = false}},
      {"gzip body cut short",
       {.contentType = kVideo,
        .body = kest::test::gzipped(kClip),
        .fault = Fault::CloseMidBody,
        .extraHeaders = {{"Content-Encoding", "gzip"}}}},
      {"gzip body cut short without a length",
       {.contentType = kVideo,
        .body = kest::test::gzipped(kClip),
        .fault = Fault::CloseMidBody,
        .extraHeaders = {{"Content-Encoding", "gzip"}},
        .announceLength = false}},
  };
  const QString url = server_.url("/clip.mp4");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.answer("GET", "/clip.mp4", c.reply);
    EXPECT_EQ(fetch(url), std::nullopt);
    EXPECT_EQ(lookUp(*cache_, url), std::nullopt);
    EXPECT_TRUE(cacheFiles().isEmpty()) << cacheFiles().join(", ").toStdString();
    EXPECT_FALSE(cache_->isDownloading(url));
  }
  EXPECT_EQ(fetch("http://127.0.0.1:1/clip.mp4"), std::nullopt) << "nobody listening";
  // Nothing sticks: once the server answers in full, the next request stores the clip, also
  // when it comes encoded or without a length.
  const struct {
    const char* what;
    kest::test::ScriptedReply reply;
  } healthy[] = {
      {"plain", fileReply(kClip, kVideo)},
      {"gzip", {.contentType = kVideo,
                .body = kest::test::gzipped(kClip),
                .extraHeaders = {{"Content-Encoding", "gzip"}}}},
      {"HTTP/1.0 without a length",
       {.contentType = kVideo, .body = kClip, .announceLength = false}},
  };
  for (const auto& c : healthy) {
    SCOPED_TRACE(c.what);
    cache_.reset();
    QDir(cacheDir()).removeRecursively();
    cache_ = makeCache();
    server_.answer("GET", "/clip.mp4", c.reply);
    const auto file = fetch(url);
    ASSERT_TRUE(file);
    EXPECT_EQ(contentsOf(file->path), kClip);
  }
}

TEST_F(MediaFileCacheTest, ABodyOverTheCachesSizeCapIsNotStored) {
  cache_ = std::make_unique<MediaFileCache>(cacheDir(), network_,
                                            kest::module::MediaCacheLimits{.maxBytes = 10000});
  const struct {
    const char* what;
    kest::test::ScriptedReply reply;
  } cases[] = {
      {"announced", fileReply(kClip)},
      {"not announced", {.contentType = kVideo, .body = kClip, .announceLength = false}},
  };
  const QString url = server_.url("/big.mp4");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.answer("GET", "/big.mp4", c.reply);
    EXPECT_EQ(fetch(url), std::nullopt);
    EXPECT_TRUE(cacheFiles().isEmpty()) << cacheFiles().join(", ").toStdString();
  }
  server_.answer("GET", "/small.mp4", fileReply(kest::test::mp4Bytes(9000)));
  EXPECT_TRUE(fetch(server_.url("/small.mp4")));
}

TEST_F(MediaFileCacheTest, AWrongFileUnderAStoredNameIsRemovedAndTheNextUseFetchesTheClip) {
  server_.answer("GET", "/clip.mp4", fileReply(kClip));
  const QString url = server_.url("/clip.mp4");
  const struct {
    const char* what;
    QByteArray planted;
  } cases[] = {
      {"random bytes", QByteArray("\x93\x11\xC4\x07\x88\x2A\x61\xFE", 8).repeated(300)},
      {"an empty file", {}},
      {"a truncated clip", kClip.left(kClip.size() / 3)},
      {"an HTML page", "<html><body>Sign in</body></html>"},
  };
  const auto plant = [&](const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(cacheDir()));
    QFile file(cache_->pathFor(url));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool beforeStart : {true, false}) {
      SCOPED_TRACE(beforeStart ? "left by an earlier run" : "planted while running");
      cache_.reset();
      QDir(cacheDir()).removeRecursively();
      cache_ = makeCache();
      if (beforeStart) {
        plant(c.planted);
        cache_ = makeCache();
      } else {
        ASSERT_TRUE(runTask(cache_->trim()).finished);  // the folder is read
        plant(c.planted);
      }
      EXPECT_EQ(lookUp(*cache_, url), std::nullopt);
      const auto file = fetch(url);
      ASSERT_TRUE(file);
      EXPECT_EQ(contentsOf(file->path), kClip);
    }
  }
}

TEST_F(MediaFileCacheTest, AFileThatFailsToPlayIsFetchedAgainOncePerRun) {
  server_.answer("GET", "/clip.mp4", fileReply(kClip));
  const QString url = server_.url("/clip.mp4");
  ASSERT_TRUE(fetch(url));
  const auto removedAfterReport = [&] {
    cache_->reportUnplayable(url);
    return kest::test::waitUntil([&] { return !QFileInfo::exists(cache_->pathFor(url)); });
  };

  ASSERT_TRUE(removedAfterReport());
  EXPECT_EQ(lookUp(*cache_, url), std::nullopt);
  ASSERT_TRUE(fetch(url));
  EXPECT_EQ(server_.requestsTo("/clip.mp4").size(), 2u);

  // Its fresh copy fails too: gone, and not fetched again while this cache lives.
  ASSERT_TRUE(removedAfterReport());
  EXPECT_EQ(fetch(url), std::nullopt);
  cache_->startDownload(url);
  EXPECT_FALSE(cache_->isDownloading(url));
  EXPECT_EQ(server_.requestsTo("/clip.mp4").size(), 2u);

  cache_ = makeCache();  // the next launch tries again
  EXPECT_TRUE(fetch(url));
  EXPECT_EQ(server_.requestsTo("/clip.mp4").size(), 3u);
}

TEST_F(MediaFileCacheTest, TemporariesLeftByACrashAreNeverServedAndStaleOnesAreRemoved) {
  const QString url = server_.url("/clip.mp4");
  // The leftovers are written before any cache has made the folder.
  ASSERT_TRUE(QDir().mkpath(cacheDir()));
  // The temporaries carry the clip's real cache name, so a look-up that matched names loosely
  // would find them.
  const QString name = cacheFileName(url);
  const auto leaveTemporary = [&](const QString& fill, const QDateTime& modified) {
    // Fills the placeholder that a temporary file's name template ends in; both fills used below
    // have its six characters.
    const QString path = partialFileTemplate(cacheDir(), name).replace("XXXXXX", fill);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Half the clip, 11,000 of 22,000 bytes, as an interrupted download would leave it.
    file.write(kClip.left(kClip.size() / 2));
    file.flush();  // before dating it: a later flush would date it now
    EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    return QFileInfo(path).fileName();
  };
  // Age alone separates the two: a day old counts as left over, written just now does not.
  const QString stale = leaveTemporary("stale1", QDateTime::currentDateTime().addDays(-1));
  const QString recent = leaveTemporary("fresh1", QDateTime::currentDateTime());

  cache_ = makeCache();
  EXPECT_EQ(lookUp(*cache_, url), std::nullopt);
  const auto removed = runTask(cache_->removeLeftoverDownloads());
  ASSERT_TRUE(removed.value);
  // One of the two was removed. It also shows that neither opening the cache nor the look-up had
  // already cleared the stale one, which would have given 0.
  EXPECT_EQ(*removed.value, 1);
  // A recent one may belong to a download still running elsewhere; it is left alone.
  EXPECT_EQ(cacheFiles().join(", ").toStdString(), recent.toStdString());
  // Checked again because the recent temporary is still there and must not be taken for the clip.
  EXPECT_EQ(lookUp(*cache_, url), std::nullopt);
}

// File names are hashes of the URL, so no part of its path reaches the file system. Dots, encoded
// slashes and absolute paths all end up as a plain name in the folder.
TEST_F(MediaFileCacheTest, NoUrlCanPlaceAFileOutsideTheCacheFolder) {
  // Every path gets a full clip, so an escaping URL cannot pass merely because its download
  // failed.
  server_.answerAnyOther(fileReply(kClip));
  const QStringList downloadable = {
      server_.url("/../../escape.mp4"), server_.url("/..%2F..%2Fescape.mp4"),
      server_.url("/%2E%2E/%2E%2E/escape.mp4"), server_.url("//tmp/escape.mp4"),
      server_.url("/a/b/c/../../../../escape.mp4")};
  // None of these is a web address, so `fetch()` gives nothing for them, yet `pathFor()` must
  // still answer with a path inside the folder.
  const QStringList refused = {"/tmp/escape.mp4", "../../escape.mp4", "file:///etc/hostname",
                               "..%2F..%2Fescape.mp4", ""};
  const QRegularExpression hashName("^[0-9a-f]{64}$");
  for (const QString& url : downloadable + refused) {
    SCOPED_TRACE(url.toStdString());
    const QFileInfo target(cache_->pathFor(url));
    EXPECT_EQ(target.absolutePath(), QDir(cacheDir()).absolutePath());
    EXPECT_TRUE(hashName.match(target.fileName()).hasMatch());
    const auto file = fetch(url);
    EXPECT_EQ(file.has_value(), downloadable.contains(url));
  }
  // One request for each of the five server URLs, so the refused ones never reached the network.
  EXPECT_EQ(server_.requests().size(), downloadable.size());
  // Lists the parent folder, hidden entries included: a file that climbed one level would appear
  // next to `cache`.
  EXPECT_EQ(QDir(root_.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                .join(", ")
                .toStdString(),
            "cache");
  for (const QString& name : cacheFiles())
    EXPECT_TRUE(hashName.match(name).hasMatch()) << name.toStdString();
  // Five URLs give five files, so spellings that lead to similar paths do not overwrite one
  // another.
  EXPECT_EQ(cacheFiles().size(), downloadable.size());
}

}  // namespace
