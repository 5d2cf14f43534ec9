// Clips and pictures from a server that answers with something else, as captive portals,
// truncating proxies and error pages do: the media file cache keeps nothing (and a picture shows
// its error mark), and once the server answers with the real file it plays and is stored whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backend/server_options.h"
#include "media/media_cache_holders.h"
#include "screen_fixture.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"

namespace kest::test {
namespace {

QByteArray demoMedia(const QString& path) {
  QFile file(QDir(backend::defaultMediaDir()).filePath(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct MediaKind {
  const char* name;
  const char* route;       // the fixture page that shows it
  const char* fixture;     // its objectName
  const char* type;        // the real file's content type
  QByteArray bytes;        // the real file
  // Whether the view shows that it could not have the file (null: not checked).
  bool (*showsFailure)(const QStringList& texts, QQuickItem* page);
  bool (*showsMedia)(QQuickItem* page);
};

class MediaFaults : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* page : {"SharedVideo", "Image"})
      addRoute(page, QStringLiteral("qrc:/screen/fixtures/%1Fixture.qml").arg(page));
    server_.answer("GET", "/portal", fileReply(kSignInPage, "text/html"));
  }

  [[nodiscard]] media::MediaFileCache& cache() {
    return *host().module().container().read(media::mediaFileCacheProvider);
  }

  static constexpr char kSignInPage[] =
      "<!DOCTYPE html><html><body><form>Sign in to use this network</form></body></html>";
  ScriptedHttpServer server_;
};

bool imageShows(QQuickItem* page, const char* mark) {
  return findNamed(page, mark) != nullptr;
}

const MediaKind& clip() {
  static const MediaKind kind{
      "clip", "SharedVideo", "sharedVideoFixture", "video/mp4",
      demoMedia("videos/cat-cow.mp4"),
      // None checked: streamed, an HTML page leaves the view blank or, at times, playing nothing
      // (the player reports no decoder for it); what matters here is what the cache keeps.
      nullptr,
      [](QQuickItem* page) { return page->property("bothPlaying").toBool(); }};
  return kind;
}

const MediaKind& picture() {
  static const MediaKind kind{
      "picture", "Image", "imageFixture", "image/png", demoMedia("images/cat-cow.png"),
      [](const QStringList&, QQuickItem* page) { return imageShows(page, "imageError"); },
      [](QQuickItem* page) {
        for (QQuickItem* child : page->findChildren<QQuickItem*>())
          if (child->inherits("QQuickImage") && child->objectName() != "imageError" &&
              child->property("status").toInt() == 1 /* Ready */ &&
              child->property("source").toString().startsWith("file:"))
            return true;
        return false;
      }};
  return kind;
}

TEST_F(MediaFaults, AWrongAnswerIsNotKeptAndTheRealFileThenPlaysFromTheCache) {
  using Cut = ScriptedReply::Fault;
  int served = 0;
  for (const MediaKind* kind : {&clip(), &picture()}) {
    ASSERT_FALSE(kind->bytes.isEmpty()) << kind->name;
    const struct {
      const char* what;
      ScriptedReply reply;
      bool failureShows;  // a cut file may still play or show its first part
    } cases[] = {
        {"captive portal", redirectReply(server_.url("/portal").toStdString()), true},
        {"HTML page", fileReply(kSignInPage, "text/html"), true},
        {"cut without a length",
         {.contentType = kind->type,
          .body = kind->bytes,
          .fault = Cut::CloseMidBody,
          .announceLength = false},
         false},
        {"gzip cut",
         {.contentType = kind->type,
          .body = gzipped(kind->bytes),
          .fault = Cut::CloseMidBody,
          .extraHeaders = {{"Content-Encoding", "gzip"}}},
         false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind->name) + ": " + c.what);
      const QString path = QStringLiteral("/media/%1").arg(++served);
      const QString url = server_.url(path);
      server_.answer("GET", path.toStdString(), c.reply);
      startOver(kind->route);
      QQuickItem* page = item(kind->fixture);
      page->setProperty("url", url);
      ASSERT_TRUE(waitUntil([&] { return !server_.requestsTo(path.toStdString()).empty(); }));
      ASSERT_TRUE(waitUntil([&] { return !cache().isDownloading(url); }, 15000));
      if (c.failureShows && kind->showsFailure) {
        EXPECT_TRUE(waitUntil([&] { return kind->showsFailure(visibleTexts(), page); }, 15000));
      }
      EXPECT_FALSE(QFileInfo::exists(cache().pathFor(url))) << "a wrong file was stored";
      screenshot(QStringLiteral("media_fault_%1_%2").arg(kind->name).arg(served));

      // The server is healthy again: the real file plays and is stored whole.
      server_.answer("GET", path.toStdString(), fileReply(kind->bytes, kind->type));
      startOver("directory");
      startOver(kind->route);
      page = item(kind->fixture);
      page->setProperty("url", url);
      EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(cache().pathFor(url)); }, 15000));
      QFile stored(cache().pathFor(url));
      ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
      EXPECT_EQ(stored.readAll(), kind->bytes);
      // Shown again, it comes from the stored copy.
      startOver("directory");
      startOver(kind->route);
      page = item(kind->fixture);
      page->setProperty("url", url);
      EXPECT_TRUE(waitUntil([&] { return kind->showsMedia(page); }, 15000));
    }
  }
}

}  // namespace
}  // namespace kest::test
