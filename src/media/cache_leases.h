// Which stored files of the media file cache are in use. Every file the cache hands out comes
// with a lease that the record (CachedFile) and whatever plays from it keep; a file under a
// lease is never evicted. One lease per file is shared by all its holders. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include <QHash>  // std::hash of QString
#include <QString>

namespace kest::media {

class CacheLease;

class CacheLeases : public std::enable_shared_from_this<CacheLeases> {
 public:
  // The lease on the stored file `name`, shared with its other holders.
  [[nodiscard]] std::shared_ptr<const CacheLease> take(const QString& name);
  [[nodiscard]] bool isLeased(const QString& name) const;
  // Runs whenever the last holder of a file's lease lets it go; leases may outlive the cache,
  // which clears this first.
  void setOnReleased(std::function<void()> onReleased) { onReleased_ = std::move(onReleased); }

 private:
  friend class CacheLease;
  void release(const QString& name);

  std::unordered_map<QString, std::weak_ptr<const CacheLease>> leases_;
  std::function<void()> onReleased_;
};

class CacheLease {
 public:
  CacheLease(std::shared_ptr<CacheLeases> leases, QString name)
      : leases_(std::move(leases)), name_(std::move(name)) {}
  ~CacheLease() { leases_->release(name_); }
  CacheLease(const CacheLease&) = delete;
  CacheLease& operator=(const CacheLease&) = delete;

 private:
  std::shared_ptr<CacheLeases> leases_;
  QString name_;
};

}  // namespace kest::media
