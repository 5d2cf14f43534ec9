// The media file cache: URL -> complete local copy in one folder, kept across runs within its
// limits. Every file is verified (media_verification.h) before it is kept, and a file found in
// the folder before it is first served in a run; a damaged one is removed. Lookups are a stat; downloads run one at a time per URL and everyone asking meanwhile
// shares it. Each stored file's last use is kept in a record in the folder; expired files, and
// above the caps the least recently used ones, are removed off the UI thread, never one in use
// (under a lease) or being downloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

#include "media/cache_download.h"
#include "media/cache_index.h"
#include "media/cache_leases.h"
#include "media/cached_file.h"
#include "media/completion.h"
#include "media/usage_record.h"
#include "module/media_cache_limits.h"

namespace kest::media {

class MediaFileCache {
 public:
  // Reads what the folder holds and its usage record off the UI thread, then trims.
  MediaFileCache(QString directory, std::shared_ptr<QNetworkAccessManager> network,
                 module::MediaCacheLimits limits = {}, WallClock clock = systemWallClock());
  // Downloads still running are aborted; their waiters get nothing. Usage not yet recorded is
  // written now (the module is closing: no frame waits for it).
  ~MediaFileCache();
  MediaFileCache(const MediaFileCache&) = delete;
  MediaFileCache& operator=(const MediaFileCache&) = delete;

  [[nodiscard]] const QString& directory() const { return directory_; }
  // Where the complete copy of `url` lives (or would live); always directly inside directory().
  [[nodiscard]] QString pathFor(const QString& url) const;

  // The complete local copy of `url`, or nothing; a hit counts as a use.
  [[nodiscard]] QCoro::Task<std::optional<CachedFile>> lookUp(QString url);
  // The same at once, for a caller that cannot wait a turn (a screen starting its sounds).
  [[nodiscard]] std::optional<CachedFile> lookUpNow(const QString& url);
  // The local copy, downloaded first when there is none; nothing when the download fails or the
  // URL is not an http(s) URL. The caller may drop the cache while this waits.
  [[nodiscard]] QCoro::Task<std::optional<CachedFile>> fetch(QString url);
  // Starts downloading `url` unless it is cached or already on its way, without waiting: also
  // how a screen fetches what the next one will play.
  void startDownload(const QString& url);
  [[nodiscard]] bool isDownloading(const QString& url) const { return downloads_.contains(url); }

  // A stored copy of `url` that failed to play or decode: it is removed, and the next use fetches
  // it again. A URL whose fresh copy fails too is not fetched again while this cache lives, so a
  // clip that never plays costs one retry, never a loop.
  void reportUnplayable(const QString& url);

  // Removes expired files and, above the caps, the least recently used ones, off the UI thread.
  // The cache does this by itself after start-up, after each download, every hour, and when a
  // file in use is let go while the cache is above its caps; this completes once no such work
  // is left.
  [[nodiscard]] QCoro::Task<> trim();

  // Removes temporary files left by a run that ended mid-download, on a worker thread. Returns
  // how many went.
  [[nodiscard]] QCoro::Task<int> removeLeftoverDownloads() const;

 private:
  // The download of `url` in progress, or a new one; null for URLs that are not downloaded.
  std::shared_ptr<CacheDownload> downloadFor(const QString& url);
  void onDownloadFinished(const QString& url);
  [[nodiscard]] bool isBusy(const QString& name) const;
  // Verifies the stored file `name` on this thread; one that fails is removed.
  bool verifyNow(const QString& name);
  // Removes the stored files `names` on a worker thread, unavailable to lookups meanwhile.
  void removeInBackground(std::vector<QString> names);
  // Starts the deferred downloads whose file is no longer being removed.
  void startDeferredDownloads();

  // Reads the folder and the usage record on a worker thread, then trims.
  void load();
  // Asks for a trim on the next event-loop turn, so that whoever is being handed a file now
  // holds its lease before files are chosen.
  void requestTrim();
  // Chooses the files to remove and removes them on a worker thread, again until no trim is
  // wanted.
  void continueTrimming();

  // Usage changed: the record is rewritten in the background a little later.
  void noteChange();
  void saveInBackground();
  [[nodiscard]] UsageTimes usageTimes() const;

  QString directory_;
  std::shared_ptr<QNetworkAccessManager> network_;  // outlives the downloads below
  module::MediaCacheLimits limits_;
  WallClock clock_;
  std::unordered_map<QString, std::shared_ptr<CacheDownload>> downloads_;  // by URL
  // Downloads of files being evicted, started once that eviction is over.
  std::vector<std::shared_ptr<CacheDownload>> deferredDownloads_;

  CacheIndex index_;
  bool loaded_ = false;
  std::shared_ptr<CacheLeases> leases_ = std::make_shared<CacheLeases>();
  std::unordered_set<QString> evicting_;  // file names being removed now
  std::unordered_set<QString> verified_;  // stored names this run has seen verify
  std::unordered_set<QString> unplayable_;           // names reported unplayable in this run
  std::unordered_set<QString> refetchedUnplayable_;  // ... and again after their new download
  bool trimWanted_ = false;
  bool trimming_ = false;
  std::shared_ptr<Completion> settled_ = std::make_shared<Completion>();
  QTimer expiryCheck_;

  std::shared_ptr<UsageRecordWriter> record_;
  std::uint64_t changes_ = 0;       // numbers the usage snapshots
  std::uint64_t handedToSave_ = 0;  // the latest snapshot given to the writer
  bool saveScheduled_ = false;

  QObject context_;  // scopes timers, queued calls and background results to this object
};

// The folder under the platform's cache location that the module's cache uses by default.
[[nodiscard]] QString defaultMediaCacheDirectory();

}  // namespace kest::media
