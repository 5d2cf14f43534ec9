// The media file cache: URL -> complete local copy in one folder, kept across runs. Lookups are a
// stat; downloads run one at a time per URL and everyone asking meanwhile shares it.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QString>

#include "media/cache_download.h"
#include "media/cached_file.h"

namespace kest::media {

class MediaFileCache {
 public:
  MediaFileCache(QString directory, std::shared_ptr<QNetworkAccessManager> network);
  // Downloads still running are aborted; their waiters get nothing.
  ~MediaFileCache();
  MediaFileCache(const MediaFileCache&) = delete;
  MediaFileCache& operator=(const MediaFileCache&) = delete;

  [[nodiscard]] const QString& directory() const { return directory_; }
  // Where the complete copy of `url` lives (or would live); always directly inside directory().
  [[nodiscard]] QString pathFor(const QString& url) const;

  // The complete local copy of `url`, or nothing.
  [[nodiscard]] QCoro::Task<std::optional<CachedFile>> lookUp(QString url) const;
  // The local copy, downloaded first when there is none; nothing when the download fails or the
  // URL is not an http(s) URL. The caller may drop the cache while this waits.
  [[nodiscard]] QCoro::Task<std::optional<CachedFile>> fetch(QString url);
  // Starts downloading `url` unless it is cached or already on its way, without waiting.
  void startDownload(const QString& url);
  [[nodiscard]] bool isDownloading(const QString& url) const { return downloads_.contains(url); }

  // Removes temporary files left by a run that ended mid-download, on a worker thread. Returns
  // how many went.
  [[nodiscard]] QCoro::Task<int> removeLeftoverDownloads() const;

 private:
  [[nodiscard]] std::optional<CachedFile> findNow(const QString& url) const;
  // The download of `url` in progress, or a new one; null for URLs that are not downloaded.
  std::shared_ptr<CacheDownload> downloadFor(const QString& url);

  QString directory_;
  std::shared_ptr<QNetworkAccessManager> network_;  // outlives the downloads below
  std::unordered_map<QString, std::shared_ptr<CacheDownload>> downloads_;
};

// The folder under the platform's cache location that the module's cache uses by default.
[[nodiscard]] QString defaultMediaCacheDirectory();

}  // namespace kest::media
