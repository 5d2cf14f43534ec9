// The media file cache's record for a URL: the URL it was downloaded from and its local file.
#pragma once

#include <QString>
#include <QUrl>

namespace kest::media {

struct CachedFile {
  QString url;   // the cache key, exactly as asked for
  QString path;  // the complete local copy

  [[nodiscard]] QUrl localUrl() const { return QUrl::fromLocalFile(path); }
  bool operator==(const CachedFile&) const = default;
};

}  // namespace kest::media
