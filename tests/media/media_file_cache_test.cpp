// The media file cache against a local HTTP server: downloads, reuse across restarts, one
// download per URL, incomplete downloads, leftovers of a crash, and file names that stay inside
// the cache folder whatever the URL says.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "media/cache_paths.h"
#include "media/media_file_cache.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"
#include "support/task_outcome.h"

using namespace kest::media;
using kest::test::fileReply;
using kest::test::runTask;
using kest::test::ScriptedHttpServer;
using kest::test::startTask;

namespace {

// 11 bytes repeated 2000 times, 22,000 in all, so that a cut-off copy differs clearly from a whole
// one.
const QByteArray kClip = QByteArray("clip bytes ").repeated(2000);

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
  // A look-up never downloads. The single request counted after the first fetch confirms that this
  // one sent none.
  EXPECT_EQ(lookUp(*cache_, url), std::nullopt);

  const auto first = fetch(url);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, cache_->pathFor(url));
  EXPECT_EQ(contentsOf(first->path), kClip);
  EXPECT_EQ(server_.requests().size(), 1u);

  EXPECT_EQ(fetch(url), first);
  EXPECT_EQ(lookUp(*cache_, url), first);

  // The new cache is built before the assignment destroys the old one, so for a moment both work
  // on the same folder.
  cache_ = makeCache();  // the module starts again on the same folder
  EXPECT_EQ(lookUp(*cache_, url), first);
  EXPECT_EQ(fetch(url), first);
  // Still the one request from the first fetch: the new cache found the file on disk.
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

TEST_F(MediaFileCacheTest, AnIncompleteOrFailedDownloadLeavesNoFile) {
  // The server closes the connection partway through the body, so some bytes arrive before the
  // failure.
  server_.answer("GET", "/cut.mp4",
                 {.contentType = "application/octet-stream",
                  .body = kClip,
                  .fault = kest::test::ScriptedReply::Fault::CloseMidBody});
  const struct {
    const char* what;
    QString url;
  } cases[] = {
      {"connection closed halfway", server_.url("/cut.mp4")},
      {"not found", server_.url("/missing.mp4")},
      {"nobody listening", "http://127.0.0.1:1/clip.mp4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A failure comes back as an empty result, not as an exception or a task left hanging.
    EXPECT_EQ(fetch(c.url), std::nullopt);
    EXPECT_EQ(lookUp(*cache_, c.url), std::nullopt);
    // Temporaries are listed too, so the partly written file must be gone and not merely left
    // unserved.
    EXPECT_TRUE(cacheFiles().isEmpty()) << cacheFiles().join(", ").toStdString();
    EXPECT_FALSE(cache_->isDownloading(c.url));
  }
  // Nothing sticks: once the server answers in full, the next request stores the clip.
  server_.answer("GET", "/cut.mp4", fileReply(kClip));
  // The same URL that failed above, on the same cache: a failure must not be remembered.
  const auto file = fetch(server_.url("/cut.mp4"));
  ASSERT_TRUE(file);
  EXPECT_EQ(contentsOf(file->path), kClip);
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
