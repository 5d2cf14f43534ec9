// The media file cache's record for a URL: the URL it was downloaded from and its local file.
#pragma once

#include <memory>

#include <QString>
#include <QUrl>

#include "media/cache_leases.h"

namespace kest::media {

struct CachedFile {
  CachedFile(QString url, QString path, std::shared_ptr<const CacheLease> lease = nullptr)
      : url(std::move(url)), path(std::move(path)), lease(std::move(lease)) {}

  QString url;   // the cache key, exactly as asked for
  QString path;  // the complete local copy
  // Keeps the file from eviction while this record, or a copy, is held (empty for a record made
  // from a path alone, which some holder of the cache's own record must keep).
  std::shared_ptr<const CacheLease> lease;

  [[nodiscard]] QUrl localUrl() const { return QUrl::fromLocalFile(path); }
  bool operator==(const CachedFile& other) const {
    return url == other.url && path == other.path;
  }
};

}  // namespace kest::media
