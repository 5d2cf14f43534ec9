// The media file cache's record of when each stored file was last used, kept in the cache folder
// across restarts. It is only ever replaced whole (written beside it, synced, renamed over it),
// so a crash leaves the old record or the new one (and perhaps a temporary that the leftover
// sweep removes). A missing or damaged record reads as empty, and a time that is no number or
// lies outside the epoch and the year 3000 as missing: the files are then taken as used now,
// and only their order is lost.
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include <QString>

#include "media/cache_index.h"

namespace kest::media {

// Stored file name -> time of last use.
using UsageTimes = std::unordered_map<QString, WallTime>;

// Blocking file work, like what follows: run it off the UI thread.
[[nodiscard]] UsageTimes readUsageRecord(const QString& directory);

// Writes the record of one cache, from any thread. Writes can finish out of order, so each
// carries the number of the snapshot it holds and an older one never replaces a newer one.
class UsageRecordWriter {
 public:
  explicit UsageRecordWriter(QString directory) : directory_(std::move(directory)) {}

  // False when the record could not be written (it stays as it was).
  bool write(const UsageTimes& times, std::uint64_t snapshot);

 private:
  const QString directory_;
  std::mutex mutex_;
  std::uint64_t written_ = 0;
};

}  // namespace kest::media
