#include "media/media_file_cache.h"

#include <chrono>

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "media/cache_paths.h"
#include "media/media_verification.h"

namespace kest::media {
namespace {

// A download writes at least every 30 s (its transfer timeout), so a temporary untouched for
// this long belongs to nobody, even when several instances share the folder.
constexpr std::chrono::seconds kLeftoverAge{10 * 60};

// Uses are gathered this long before the record is rewritten.
constexpr std::chrono::milliseconds kSaveDelay{2000};

// How often a cache that stays open looks for files that expired meanwhile.
constexpr std::chrono::hours kExpiryCheck{1};

struct FolderContents {
  std::vector<StoredFile> files;  // those that verify
  std::vector<QString> damaged;   // the names of those that do not
  UsageTimes recorded;
};

FolderContents readFolder(const QString& directory) {
  FolderContents contents{listStoredFiles(directory), {}, readUsageRecord(directory)};
  std::erase_if(contents.files, [&](const StoredFile& file) {
    if (isCompleteMediaFile(QDir(directory).filePath(file.name), MediaCheck::Structure))
      return false;
    contents.damaged.push_back(file.name);
    return true;
  });
  return contents;
}

// Runs `work` on a worker thread, then `then` with its result on `context`'s thread, unless
// `context` is gone by then.
template <class Work, class Then>
void runInBackground(QObject& context, Work work, Then then) {
  using Result = std::invoke_result_t<Work>;
  auto* watcher = new QFutureWatcher<Result>(&context);
  QObject::connect(watcher, &QFutureWatcherBase::finished, &context,
                   [watcher, then = std::move(then)] {
                     watcher->deleteLater();
                     then(watcher->result());
                   });
  watcher->setFuture(QtConcurrent::run(std::move(work)));
}

}  // namespace

MediaFileCache::MediaFileCache(QString directory, std::shared_ptr<QNetworkAccessManager> network,
                               module::MediaCacheLimits limits, WallClock clock)
    : directory_(QDir(directory).absolutePath()),
      network_(std::move(network)),
      limits_(limits),
      clock_(std::move(clock)),
      record_(std::make_shared<UsageRecordWriter>(directory_)) {
  leases_->setOnReleased([this] {
    if (index_.exceeds(limits_)) requestTrim();
  });
  load();
}

MediaFileCache::~MediaFileCache() {
  leases_->setOnReleased(nullptr);
  deferredDownloads_.clear();
  auto downloads = std::exchange(downloads_, {});
  for (auto& [url, download] : downloads) download->abort();
  if (loaded_ && changes_ > handedToSave_) (void)record_->write(usageTimes(), changes_);
  settled_->complete();  // waiters see the cache gone and return
}

QString MediaFileCache::pathFor(const QString& url) const {
  return QDir(directory_).filePath(cacheFileName(url));
}

std::optional<CachedFile> MediaFileCache::lookUpNow(const QString& url) {
  const QString name = cacheFileName(url);
  if (evicting_.contains(name)) return std::nullopt;
  const QString path = QDir(directory_).filePath(name);
  const QFileInfo file(path);
  // A file this run has not seen verify (the folder is still being read, or it appeared behind
  // our back) is checked first: one file, mostly a few headers.
  if (!file.isFile() || (!verified_.contains(name) && !verifyNow(name))) {
    if (index_.find(name)) {  // removed behind our back
      index_.remove(name);
      noteChange();
    }
    return std::nullopt;
  }
  index_.put(name, file.size(), clock_());
  noteChange();
  return CachedFile{url, path, leases_->take(name)};
}

QCoro::Task<std::optional<CachedFile>> MediaFileCache::lookUp(QString url) {
  co_return lookUpNow(url);
}

QCoro::Task<std::optional<CachedFile>> MediaFileCache::fetch(QString url) {
  if (auto file = lookUpNow(url)) co_return file;
  const std::shared_ptr<CacheDownload> download = downloadFor(url);
  if (!download) co_return std::nullopt;
  const auto leases = leases_;
  const auto completion = download->completion();
  co_await completion->wait();
  // The cache may be gone by now; only the download and the leases, kept alive here, are used.
  if (!download->storedFile()) co_return std::nullopt;
  const QString& path = *download->storedFile();
  co_return CachedFile{url, path, leases->take(QFileInfo(path).fileName())};
}

void MediaFileCache::startDownload(const QString& url) {
  if (!lookUpNow(url)) (void)downloadFor(url);
}

std::shared_ptr<CacheDownload> MediaFileCache::downloadFor(const QString& url) {
  if (auto it = downloads_.find(url); it != downloads_.end()) return it->second;
  if (!isDownloadable(url)) return nullptr;
  const QString name = cacheFileName(url);
  if (refetchedUnplayable_.contains(name)) return nullptr;  // failed twice in this run
  // The cache outlives every callback: its destructor aborts downloads without calling back.
  auto download =
      std::make_shared<CacheDownload>(url, QDir(directory_).filePath(name), limits_.maxBytes,
                                      [this, url] { onDownloadFinished(url); });
  downloads_.emplace(url, download);
  // Its file must not be renamed into place while an eviction of the same name runs.
  if (evicting_.contains(name)) {
    deferredDownloads_.push_back(download);
  } else {
    download->start(*network_);  // may finish (and leave the map) at once
  }
  return download;
}

void MediaFileCache::onDownloadFinished(const QString& url) {
  const auto it = downloads_.find(url);
  if (it == downloads_.end()) return;
  const std::shared_ptr<CacheDownload> download = it->second;
  downloads_.erase(it);
  if (!download->storedFile()) return;
  const QFileInfo file(*download->storedFile());
  if (!file.isFile()) return;
  verified_.insert(file.fileName());
  index_.put(file.fileName(), file.size(), clock_());
  noteChange();
  requestTrim();
}

bool MediaFileCache::verifyNow(const QString& name) {
  const QString path = QDir(directory_).filePath(name);
  if (isCompleteMediaFile(path, MediaCheck::Structure)) {
    verified_.insert(name);
    return true;
  }
  QFile::remove(path);
  return false;
}

void MediaFileCache::reportUnplayable(const QString& url) {
  const QString name = cacheFileName(url);
  if (evicting_.contains(name) || downloads_.contains(url)) return;
  // A clip that failed while streaming has no stored copy to blame.
  if (!index_.find(name) && !QFileInfo(QDir(directory_).filePath(name)).isFile()) return;
  if (!unplayable_.insert(name).second) refetchedUnplayable_.insert(name);
  verified_.erase(name);
  if (index_.find(name)) {
    index_.remove(name);
    noteChange();
  }
  removeInBackground({name});
}

void MediaFileCache::removeInBackground(std::vector<QString> names) {
  if (names.empty()) return;
  // Removed like an eviction: lookups see nothing meanwhile, a new download waits for it.
  evicting_.insert(names.begin(), names.end());
  runInBackground(
      context_,
      [directory = directory_, names] { return removeStoredFiles(directory, names); },
      [this, names](const std::vector<QString>&) {
        for (const QString& name : names) evicting_.erase(name);
        startDeferredDownloads();
      });
}

void MediaFileCache::startDeferredDownloads() {
  auto deferred = std::exchange(deferredDownloads_, {});
  for (const auto& download : deferred) {
    if (download->completion()->isComplete()) continue;
    if (evicting_.contains(cacheFileName(download->url())))
      deferredDownloads_.push_back(download);
    else
      download->start(*network_);
  }
}

bool MediaFileCache::isBusy(const QString& name) const {
  if (leases_->isLeased(name)) return true;
  for (const auto& [url, download] : downloads_) {
    if (cacheFileName(url) == name) return true;
  }
  return false;
}

void MediaFileCache::load() {
  const QString directory = directory_;
  runInBackground(
      context_,
      [directory] { return readFolder(directory); },
      [this](const FolderContents& found) {
        const WallTime now = clock_();
        for (const StoredFile& file : found.files) {
          verified_.insert(file.name);
          if (index_.find(file.name)) continue;  // used while the folder was read: that is newer
          const auto recorded = found.recorded.find(file.name);
          index_.put(file.name, file.bytes,
                     recorded != found.recorded.end() ? recorded->second : now);
        }
        // Damaged files go, unless one was stored again meanwhile (or is on its way).
        std::vector<QString> damaged;
        for (const QString& name : found.damaged)
          if (!verified_.contains(name) && !isBusy(name)) damaged.push_back(name);
        removeInBackground(std::move(damaged));
        loaded_ = true;
        expiryCheck_.callOnTimeout(&context_, [this] { requestTrim(); });
        expiryCheck_.start(kExpiryCheck);
        noteChange();  // the record now follows the folder: files gone dropped, new ones added
        requestTrim();
      });
}

QCoro::Task<> MediaFileCache::trim() {
  requestTrim();
  const auto settled = settled_;
  co_await settled->wait();
}

void MediaFileCache::requestTrim() {
  trimWanted_ = true;
  if (settled_->isComplete()) settled_ = std::make_shared<Completion>();
  if (trimming_) return;  // the running trim takes it on
  QMetaObject::invokeMethod(
      &context_,
      [this] {
        if (loaded_ && !trimming_) continueTrimming();
      },
      Qt::QueuedConnection);
}

void MediaFileCache::continueTrimming() {
  trimming_ = true;
  while (trimWanted_) {
    trimWanted_ = false;
    std::vector<QString> victims =
        index_.victims(limits_, clock_(), [this](const QString& name) { return isBusy(name); });
    if (victims.empty()) continue;
    evicting_.insert(victims.begin(), victims.end());
    runInBackground(
        context_,
        [directory = directory_, victims] { return removeStoredFiles(directory, victims); },
        [this, victims](const std::vector<QString>& gone) {
          for (const QString& name : gone) index_.remove(name);
          for (const QString& name : victims) evicting_.erase(name);
          noteChange();
          startDeferredDownloads();
          continueTrimming();
        });
    return;
  }
  trimming_ = false;
  settled_->complete();
}

void MediaFileCache::noteChange() {
  ++changes_;
  if (saveScheduled_) return;
  saveScheduled_ = true;
  QTimer::singleShot(kSaveDelay, &context_, [this] {
    saveScheduled_ = false;
    saveInBackground();
  });
}

void MediaFileCache::saveInBackground() {
  // Before the folder is read the index knows only the files used since: saving it would drop
  // the others' times. The load notes a change once it is done.
  if (!loaded_ || changes_ == handedToSave_) return;
  handedToSave_ = changes_;
  (void)QtConcurrent::run([record = record_, times = usageTimes(), snapshot = changes_] {
    return record->write(times, snapshot);
  });
}

UsageTimes MediaFileCache::usageTimes() const {
  UsageTimes times;
  for (const auto& [name, entry] : index_.entries()) times.emplace(name, entry.lastUsed);
  return times;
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
