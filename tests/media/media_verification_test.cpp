// What the media file cache accepts as a complete media file: every clip and picture the demo
// backend serves, and the small samples the other tests use, verify; any of them cut short,
// padded or swapped for something else does not; a content type must fit the file.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "backend/server_options.h"
#include "media/media_verification.h"
#include "support/media_samples.h"

using namespace kest::media;

namespace {

class MediaVerificationTest : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::number(next_++));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  static QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  int next_ = 0;
};

// Ways a good file goes bad on its way to the disk.
struct Damage {
  const char* what;
  QByteArray (*apply)(const QByteArray&);
};

const Damage kDamages[] = {
    {"cut to half", [](const QByteArray& b) { return b.left(b.size() / 2); }},
    {"last byte lost", [](const QByteArray& b) { return b.chopped(1); }},
    {"junk after the end", [](const QByteArray& b) { return b + QByteArray(37, '\x5A'); }},
};

TEST_F(MediaVerificationTest, EveryFileTheDemoBackendServesVerifiesAndNoDamagedFormDoes) {
  QDirIterator files(kest::backend::defaultMediaDir(), {"*.mp4", "*.mp3", "*.png", "*.jpg"},
                     QDir::Files, QDirIterator::Subdirectories);
  int seen = 0;
  while (files.hasNext()) {
    const QString path = files.next();
    SCOPED_TRACE(path.toStdString());
    ++seen;
    ASSERT_TRUE(isCompleteMediaFile(path));
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(damage.what);
      EXPECT_FALSE(isCompleteMediaFile(write(damage.apply(contentsOf(path)))));
    }
  }
  EXPECT_GT(seen, 0) << "no media found in " << kest::backend::defaultMediaDir().toStdString();
}

TEST_F(MediaVerificationTest, SamplesVerifyAndTheirDamagedFormsDoNot) {
  const struct {
    const char* what;
    QByteArray bytes;
    MediaFormat format;
  } samples[] = {
      {"mp4", kest::test::mp4Bytes(), MediaFormat::Mp4},
      {"mp3", kest::test::mp3Bytes(), MediaFormat::Mp3},
      {"wav", kest::test::wavBytes(), MediaFormat::Wav},
      {"png", kest::test::pngBytes(), MediaFormat::Png},
      {"jpeg", kest::test::jpegBytes(), MediaFormat::Jpeg},
      {"svg", kest::test::svgBytes(), MediaFormat::Svg},
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.what);
    const QString path = write(sample.bytes);
    EXPECT_EQ(sniffMediaFormat(path), sample.format);
    EXPECT_TRUE(isCompleteMediaFile(path));
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(damage.what);
      EXPECT_FALSE(isCompleteMediaFile(write(damage.apply(sample.bytes))));
    }
  }
}

TEST_F(MediaVerificationTest, WhatIsNoMediaIsRefused) {
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"an HTML page", "<!DOCTYPE html><html><body>Sign in to the network</body></html>"},
      {"JSON", R"({"success": false, "error": "not found"})"},
      {"random bytes", QByteArray("\x93\x11\xC4\x07\x88\x2A\x61\xFE", 8).repeated(300)},
      {"an MP4 without its moov", QByteArray::fromHex("0000000c6674797069736f6d") +
                                      QByteArray::fromHex("0000000c6d64617400000000")},
      {"an SVG that is not well formed", R"(<svg xmlns="http://www.w3.org/2000/svg"><g></svg>)"},
      {"XML whose root is no svg", R"(<?xml version="1.0"?><html><svg/></html>)"},
      {"a PNG signature alone", "\x89PNG\r\n\x1a\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(isCompleteMediaFile(write(c.bytes)));
  }
}

TEST_F(MediaVerificationTest, AContentTypeMustNameTheFilesKindOrNone) {
  const struct {
    QByteArray contentType;
    MediaFormat format;
    bool allowed;
  } cases[] = {
      {"video/mp4", MediaFormat::Mp4, true},
      {"audio/mp4", MediaFormat::Mp4, true},
      {"Video/MP4; codecs=\"avc1\"", MediaFormat::Mp4, true},
      {"audio/mpeg", MediaFormat::Mp3, true},
      {"audio/wav", MediaFormat::Wav, true},
      {"image/png", MediaFormat::Png, true},
      {"image/svg+xml", MediaFormat::Svg, true},
      {"application/octet-stream", MediaFormat::Jpeg, true},
      {"", MediaFormat::Mp3, true},
      {"image/png", MediaFormat::Mp4, false},
      {"video/mp4", MediaFormat::Png, false},
      {"audio/mpeg", MediaFormat::Png, false},
      {"text/html; charset=utf-8", MediaFormat::Mp4, false},
      {"application/json", MediaFormat::Png, false},
      {"text/plain", MediaFormat::Svg, false},
      {"application/octet-stream", MediaFormat::None, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contentType.toStdString());
    EXPECT_EQ(contentTypeAllows(c.contentType, c.format), c.allowed);
  }
}

}  // namespace
