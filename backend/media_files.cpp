/*
 * Maps a request path to a file under the media folder and sends it whole or in part. The path is
 * first judged as text, then resolved on disk with links followed, and only then opened. The file
 * is read fully into memory before the Range header is applied, because the range is measured
 * against its size.
 */
#include "backend/media_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backend/byte_range.h"
#include "backend/json_response.h"

namespace kest::backend {
namespace {

QByteArray rangeHeader(const QHttpServerRequest& request) {
  // Header names are case-insensitive in HTTP. The first match wins, and a request without the
  // header yields an empty value.
  for (const auto& [name, value] : request.headers()) {
    if (name.compare("range", Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

}  // namespace

// The canonical path is empty when the folder does not exist; resolve then finds nothing, so each
// well-formed path gets a 404.
MediaFiles::MediaFiles(const QString& root) : root_(QFileInfo(root).canonicalFilePath()) {}

QByteArray MediaFiles::contentTypeFor(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"mp4") return "video/mp4";
  if (suffix == u"png") return "image/png";
  if (suffix == u"jpg" || suffix == u"jpeg") return "image/jpeg";
  if (suffix == u"svg") return "image/svg+xml";
  if (suffix == u"mp3") return "audio/mpeg";
  return {};
}

bool MediaFiles::isSafe(const QString& relativePath) {
  if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(u'\\') ||
      relativePath.contains(QChar(0))) {
    return false;
  }
  // Split keeps empty parts, so "clips//a.mp4" and "clips/" are refused along with
  // "clips/../a.mp4". A name such as "a..b.mp4" passes, since only whole segments are compared.
  for (const QStringView segment : QStringView(relativePath).split(u'/')) {
    if (segment.isEmpty() || segment == u"." || segment == u"..") return false;
  }
  return true;
}

std::optional<QString> MediaFiles::resolve(const QString& relativePath) const {
  if (root_.isEmpty() || !isSafe(relativePath) || contentTypeFor(relativePath).isEmpty()) {
    return std::nullopt;
  }
  const QFileInfo file(QDir(root_).filePath(relativePath));
  // Follows links and yields an empty string for a missing file. The prefix test below adds the
  // slash so that with root "/srv/media" a file in "/srv/media2" does not match.
  const QString canonical = file.canonicalFilePath();
  // A link inside the folder must not lead out of it.
  if (canonical.isEmpty() || !canonical.startsWith(root_ + u'/') || !file.isFile()) {
    return std::nullopt;
  }
  return canonical;
}

QHttpServerResponse MediaFiles::serve(const QString& relativePath,
                                      const QHttpServerRequest& request) const {
  // resolve repeats this test, but returns the same empty result for every refusal; testing here
  // first keeps 403 apart from 404.
  if (!isSafe(relativePath)) {
    return errorResponse(Envelope::plain, 403, "Media paths must stay inside the media folder");
  }
  const auto path = resolve(relativePath);
  // The empty name only lets the QFile be constructed; when there is no path, the condition below
  // stops before open is tried.
  QFile file(path.value_or(QString()));
  if (!path || !file.open(QIODevice::ReadOnly)) {
    return errorResponse(Envelope::plain, 404, "No such media file");
  }
  const QByteArray bytes = file.readAll();
  const QByteArray type = contentTypeFor(*path);
  const ByteRange range = readRange(rangeHeader(request), bytes.size());
  const QByteArray total = QByteArray::number(bytes.size());
  switch (range.kind) {
    case ByteRange::Kind::unsatisfiable: {
      QHttpServerResponse response = errorResponse(Envelope::plain, 416, "Range not satisfiable");
      response.addHeader("Content-Range", "bytes */" + total);
      return response;
    }
    case ByteRange::Kind::partial: {
      // Both ends are inclusive, hence the + 1: first 0 and last 99 of a 1000-byte file send 100
      // bytes with "bytes 0-99/1000".
      QHttpServerResponse response(type, bytes.mid(range.first, range.last - range.first + 1),
                                   QHttpServerResponse::StatusCode::PartialContent);
      response.addHeader("Accept-Ranges", "bytes");
      response.addHeader("Content-Range", "bytes " + QByteArray::number(range.first) + '-' +
                                              QByteArray::number(range.last) + '/' + total);
      return response;
    }
    case ByteRange::Kind::whole:
      break;
  }
  QHttpServerResponse response(type, bytes);
  response.addHeader("Accept-Ranges", "bytes");
  return response;
}

}  // namespace kest::backend
