// Media over HTTP: every URL the records hand out is served with its content type, byte ranges
// work for seeking, and no request path gets out of the media folder.
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <set>

#include "backend/byte_range.h"
#include "backend/media_files.h"
#include "backend_harness.h"

using namespace kest::test;
using kest::backend::ByteRange;
using kest::backend::MediaFiles;
using kest::backend::readRange;

namespace {

// Walks the tree depth first. Iterating over an object yields its values, so keys are not visited;
// numbers, booleans and nulls are passed over.
void collectStrings(const Json& json, const std::function<void(const std::string&)>& visit) {
  if (json.is_string()) {
    visit(json.get<std::string>());
  } else if (json.is_structured()) {
    for (const Json& element : json) collectStrings(element, visit);
  }
}

// Every response body a full tour of the module would read.
std::vector<QByteArray> tourBodies(BackendHarness& backend) {
  std::vector<QByteArray> bodies;
  for (const char* target :
       {"/api/v1/assessments", "/api/v1/assessments_dimensions",
        "/api/v1/body_segments/body_segment_exercises?user_id=demo-user&exclude_all_equipment=true",
        "/api/v1/partner_exercises/208", "/api/v1/partner_exercises/209",
        "/api/v1/exercises/equipment", "/api/v1/workout_templates/list?user_id=demo-user"}) {
    bodies.push_back(backend.get(QString::fromUtf8(target)).body);
  }
  // Workouts are fetched by fixed ids, 401 to 412. A template with an id outside that range is not
  // toured until the loop is widened.
  for (int id = 401; id <= 412; ++id) {
    bodies.push_back(
        backend
            .get(QStringLiteral("/api/v1/workout_templates/%1/generate_workout?user_id=u").arg(id))
            .body);
  }
  return bodies;
}

// Looks at the leading bytes, so a file of the wrong format is noticed even when its name and
// content type agree. A type not handled here returns false and fails the caller.
bool hasSignature(const QByteArray& bytes, const QByteArray& type) {
  if (type == "image/png") return bytes.startsWith("\x89PNG\r\n\x1a\n");
  // An MP4 file opens with a four-byte box size, which varies, so the "ftyp" mark is looked for at
  // offset 4.
  if (type == "video/mp4") return bytes.mid(4, 4) == "ftyp";
  // An MP3 file starts with an ID3 tag or directly with a frame, whose first eleven bits are set:
  // 0xFF, then a byte with its top three bits on. For example 0xFB & 0xE0 is 0xE0. The casts
  // matter where char is signed, as 0xFF would read as -1.
  if (type == "audio/mpeg") {
    return bytes.startsWith("ID3") ||
           (bytes.size() > 1 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
            (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0);
  }
  return false;
}

TEST(Media, EveryMediaUrlInTheRecordsIsServedWithItsType) {
  BackendHarness backend;
  const std::string mediaBase = (backend.base() + "/media/").toStdString();
  std::set<std::string> urls;
  for (const QByteArray& body : tourBodies(backend)) {
    EXPECT_FALSE(body.contains("{{base}}"))
        << "a placeholder left in " << body.left(200).toStdString();
    collectStrings(Json::parse(body.begin(), body.end()), [&](const std::string& text) {
      if (text.starts_with("http")) {
        EXPECT_TRUE(text.starts_with(mediaBase)) << text;
        // The set drops repeats, so a clip shared by several records is fetched once.
        urls.insert(text);
      }
    });
  }
  // Guards the loop below, which would pass without checking anything if the tour found no URLs.
  EXPECT_GT(urls.size(), 50u);
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    const QString target = QString::fromStdString(url.substr(backend.base().size()));
    const HttpReply reply = backend.get(target, std::nullopt);  // media need no key
    EXPECT_EQ(reply.status, 200);
    // The expected type comes from the server's own code, so this comparison alone could repeat
    // its mistake; the signature check ties the type to the actual bytes.
    const QByteArray type = MediaFiles::contentTypeFor(target);
    EXPECT_EQ(reply.header("Content-Type"), type);
    EXPECT_TRUE(hasSignature(reply.body, type));
  }
}

TEST(Media, ARangeRequestGetsThosePartsOnly) {
  BackendHarness backend;
  const QString clip = "/media/videos/deep-squat.mp4";
  const QByteArray whole = backend.get(clip).body;
  // Makes sure that bytes 100 to 199 exist and that the part is smaller than the whole.
  ASSERT_GT(whole.size(), 1000);
  EXPECT_EQ(backend.get(clip).header("Accept-Ranges"), "bytes");

  const HttpReply part = backend.send("GET", clip, {}, {{"Range", "bytes=100-199"}});
  EXPECT_EQ(part.status, 206);
  // Both ends of a range are included, so 100-199 is 100 bytes, the same as mid(100, 100).
  EXPECT_EQ(part.body, whole.mid(100, 100));
  EXPECT_EQ(part.header("Content-Range"), "bytes 100-199/" + QByteArray::number(whole.size()));

  // Offsets count from 0, so a range starting at the size begins one past the last byte and
  // nothing can be served.
  const HttpReply beyond =
      backend.send("GET", clip, {}, {{"Range", "bytes=" + QByteArray::number(whole.size()) + "-"}});
  EXPECT_EQ(beyond.status, 416);
  EXPECT_EQ(beyond.header("Content-Range"), "bytes */" + QByteArray::number(whole.size()));
}

TEST(Media, PathsOutsideTheFolderOrToOtherFilesAreRefused) {
  BackendHarness backend;
  // The attempts use plain dots, percent-encoded dots (%2e), slashes (%2F) and backslashes (%5C),
  // and absolute paths. The last few stay inside the folder but name a script, a missing file and
  // a directory.
  const char* targets[] = {
      "/media/../data/assessments.json",
      "/media/videos/../../data/relief.json",
      "/media/%2e%2e/data/assessments.json",
      "/media/%2E%2E%2Fdata%2Fhealth.json",
      "/media/..%2f..%2f..%2fetc%2fpasswd",
      "/media//etc/passwd",
      "/media/%2Fetc%2Fpasswd",
      "/media/videos%5C..%5C..%5Cdata%5Cassessments.json",
      "/media/./videos/deep-squat.mp4",
      "/media/make_media.sh",
      "/media/videos/missing.mp4",
      "/media/videos",
  };
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    const HttpReply reply = backend.raw(target);
    // Either status will do; the test does not fix which check turns a path down.
    EXPECT_TRUE(reply.status == 403 || reply.status == 404) << reply.status;
    EXPECT_FALSE(reply.body.contains("assessment")) << reply.body.toStdString();
    EXPECT_FALSE(reply.body.contains("root:"));
  }
}

struct PathCase {
  const char* path;
  bool safe;
};

// Paths are given relative to the media folder. Empty segments are refused like dot segments,
// which covers a doubled slash, a leading one and a trailing one.
TEST(Media, OnlyPlainRelativePathsAreSafe) {
  const PathCase cases[] = {
      {"videos/deep-squat.mp4", true},
      {"cues/audio-welcome.mp3", true},
      {"level-1.png", true},
      {"", false},
      {"/etc/passwd", false},
      {"../data/x.json", false},
      {"videos/../x.mp4", false},
      {"videos/./x.mp4", false},
      {"videos//x.mp4", false},
      {"videos\\..\\x.mp4", false},
      {"videos/", false},
      {"..", false},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(MediaFiles::isSafe(QString::fromUtf8(c.path)), c.safe) << c.path;
  }
}

// The last member is inclusive. Both offsets are compared for partial ranges only, so the zeros in
// other rows are fillers.
struct RangeCase {
  const char* header;
  ByteRange::Kind kind;
  qint64 first;
  qint64 last;
};

TEST(Media, RangeHeadersAreReadAgainstTheSize) {
  using K = ByteRange::Kind;
  // All rows are read against 1000 bytes. "bytes=-100" asks for the final 100, so 1000 - 100 = 900
  // up to 999, while "bytes=-5000" exceeds the size and is cut to 0 to 999. Reversed, multiple and
  // malformed ranges fall back to the whole file.
  const RangeCase cases[] = {
      {"", K::whole, 0, 0},
      {"bytes=0-99", K::partial, 0, 99},
      {"bytes=900-", K::partial, 900, 999},
      {"bytes=900-5000", K::partial, 900, 999},
      {"bytes=-100", K::partial, 900, 999},
      {"bytes=-5000", K::partial, 0, 999},
      {"bytes=1000-", K::unsatisfiable, 0, 0},
      {"bytes=-0", K::unsatisfiable, 0, 0},
      {"bytes=5-2", K::whole, 0, 0},
      {"bytes=0-1,5-6", K::whole, 0, 0},
      {"items=0-1", K::whole, 0, 0},
      {"bytes=a-b", K::whole, 0, 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.header);
    const ByteRange range = readRange(c.header, 1000);
    EXPECT_EQ(range.kind, c.kind);
    if (c.kind == K::partial) {
      EXPECT_EQ(range.first, c.first);
      EXPECT_EQ(range.last, c.last);
    }
  }
}

}  // namespace
