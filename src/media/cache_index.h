// What the media file cache knows of its stored files: each one's size and when it was last used,
// and which must go to keep the cache within its limits. Bookkeeping only: no file is touched.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <QHash>  // std::hash of QString
#include <QString>

#include "module/media_cache_limits.h"

namespace kest::media {

using WallTime = std::chrono::system_clock::time_point;
// The wall clock: usage times are kept across restarts and reboots, which a monotonic clock does
// not survive. Tests inject their own.
using WallClock = std::function<WallTime()>;
[[nodiscard]] WallClock systemWallClock();

struct CacheEntry {
  std::int64_t bytes = 0;
  WallTime lastUsed;
};

class CacheIndex {
 public:
  // Adds the stored file `name` or refreshes it.
  void put(const QString& name, std::int64_t bytes, WallTime used);
  void remove(const QString& name);
  [[nodiscard]] const CacheEntry* find(const QString& name) const;
  [[nodiscard]] const std::unordered_map<QString, CacheEntry>& entries() const { return entries_; }
  [[nodiscard]] std::int64_t bytes() const { return bytes_; }
  [[nodiscard]] bool exceeds(const module::MediaCacheLimits& limits) const;

  // The files to remove, least recently used first: every expired one, then as many of the
  // oldest as it takes to bring the cache within both caps. Busy files are never chosen; they
  // still count towards the caps, so the cache may stay above them while they are busy.
  [[nodiscard]] std::vector<QString> victims(const module::MediaCacheLimits& limits, WallTime now,
                                             const std::function<bool(const QString&)>& busy) const;

 private:
  std::unordered_map<QString, CacheEntry> entries_;
  std::int64_t bytes_ = 0;
};

[[nodiscard]] bool isExpired(const CacheEntry& entry, const module::MediaCacheLimits& limits,
                             WallTime now);

}  // namespace kest::media
