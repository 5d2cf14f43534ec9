#include "media/media_file_cache.h"

#include <chrono>

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include "media/cache_paths.h"

namespace kest::media {
namespace {

// A download writes at least every 30 s (its transfer timeout), so a temporary untouched for
// this long belongs to nobody, even when several instances share the folder.
constexpr std::chrono::seconds kLeftoverAge{10 * 60};

}  // namespace

MediaFileCache::MediaFileCache(QString directory, std::shared_ptr<QNetworkAccessManager> network)
    : directory_(QDir(directory).absolutePath()), network_(std::move(network)) {}

MediaFileCache::~MediaFileCache() {
  auto downloads = std::exchange(downloads_, {});
  for (auto& [url, download] : downloads) download->abort();
}

QString MediaFileCache::pathFor(const QString& url) const {
  return QDir(directory_).filePath(cacheFileName(url));
}

std::optional<CachedFile> MediaFileCache::findNow(const QString& url) const {
  const QString path = pathFor(url);
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return CachedFile{url, path};
}

QCoro::Task<std::optional<CachedFile>> MediaFileCache::lookUp(QString url) const {
  co_return findNow(url);
}

QCoro::Task<std::optional<CachedFile>> MediaFileCache::fetch(QString url) {
  if (auto file = findNow(url)) co_return file;
  const std::shared_ptr<CacheDownload> download = downloadFor(url);
  if (!download) co_return std::nullopt;
  const auto completion = download->completion();
  co_await completion->wait();
  // The cache may be gone by now; only the download, kept alive here, is used.
  if (!download->storedFile()) co_return std::nullopt;
  co_return CachedFile{url, *download->storedFile()};
}

void MediaFileCache::startDownload(const QString& url) {
  if (!findNow(url)) (void)downloadFor(url);
}

std::shared_ptr<CacheDownload> MediaFileCache::downloadFor(const QString& url) {
  if (auto it = downloads_.find(url); it != downloads_.end()) return it->second;
  if (!isDownloadable(url)) return nullptr;
  // The cache outlives every callback: its destructor aborts downloads without calling back.
  auto download =
      std::make_shared<CacheDownload>(url, pathFor(url), [this, url] { downloads_.erase(url); });
  downloads_.emplace(url, download);
  download->start(*network_);  // may finish (and leave the map) at once
  return download;
}

QCoro::Task<int> MediaFileCache::removeLeftoverDownloads() const {
  const QString directory = directory_;
  // Started outside the co_await: g++ 12 destroys a lambda temporary inside a co_await
  // expression twice, which for a captured QString corrupts the heap.
  QFuture<int> removal = QtConcurrent::run(
      [directory] { return kest::media::removeLeftoverDownloads(directory, kLeftoverAge); });
  const int removed = co_await removal;
  co_return removed;
}

QString defaultMediaCacheDirectory() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
      .filePath(QStringLiteral("media"));
}

}  // namespace kest::media
