// Serves the media folder (clips, pictures, spoken cues) over HTTP. A request path may only name
// a media file inside the folder: no "..", no absolute paths, no way out through links.
#pragma once

#include <QByteArray>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QString>

#include <optional>

namespace kest::backend {

class MediaFiles {
 public:
  explicit MediaFiles(const QString& root);

  // The file for a path relative to the root, or nothing when the path is unsafe, names a
  // file of a type this server does not serve, or names nothing.
  [[nodiscard]] std::optional<QString> resolve(const QString& relativePath) const;

  // 200 with the file, 206 for a satisfiable single range, 403 for an unsafe path, 404 when
  // there is no such media file, 416 for a range beyond the end.
  [[nodiscard]] QHttpServerResponse serve(const QString& relativePath,
                                          const QHttpServerRequest& request) const;

  // "video/mp4", "image/png", "audio/mpeg", ...; empty for a type this server does not serve.
  [[nodiscard]] static QByteArray contentTypeFor(const QString& path);

  // Whether the path could name something inside the root at all (before looking at the disk).
  [[nodiscard]] static bool isSafe(const QString& relativePath);

 private:
  QString root_;  // canonical
};

}  // namespace kest::backend
