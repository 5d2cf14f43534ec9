/*
 * Keeps the size and last use of each file by name, with a running byte total that changes
 * together with the map, so checking the caps needs no walk over the entries. Choosing victims
 * works on copies of the totals and leaves the index as it is; entries go only through remove().
 */
#include "media/cache_index.h"

#include <algorithm>

namespace kest::media {

WallClock systemWallClock() {
  return [] { return std::chrono::system_clock::now(); };
}

void CacheIndex::put(const QString& name, std::int64_t bytes, WallTime used) {
  auto [it, added] = entries_.try_emplace(name);
  // The old size leaves the total before the new one is added: replacing 300 bytes with 500 raises
  // it by 200.
  if (!added) bytes_ -= it->second.bytes;
  it->second = CacheEntry{bytes, used};
  bytes_ += bytes;
}

void CacheIndex::remove(const QString& name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return;
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

const CacheEntry* CacheIndex::find(const QString& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

bool CacheIndex::exceeds(const module::MediaCacheLimits& limits) const {
  return std::ssize(entries_) > limits.maxEntries || bytes_ > limits.maxBytes;
}

bool isExpired(const CacheEntry& entry, const module::MediaCacheLimits& limits, WallTime now) {
  // An entry exactly at the age limit is kept, and one last used in the future, after the clock
  // was set back, has a negative age.
  return now - entry.lastUsed > limits.maxUnusedAge;
}

std::vector<QString> CacheIndex::victims(const module::MediaCacheLimits& limits, WallTime now,
                                         const std::function<bool(const QString&)>& busy) const {
  using Item = std::pair<const QString, CacheEntry>;
  std::vector<const Item*> byAge;
  byAge.reserve(entries_.size());
  for (const Item& item : entries_) byAge.push_back(&item);
  // Ties (files found without a recorded use) go in name order, so every run picks the same.
  std::sort(byAge.begin(), byAge.end(), [](const Item* a, const Item* b) {
    return std::tie(a->second.lastUsed, a->first) < std::tie(b->second.lastUsed, b->first);
  });

  std::vector<QString> chosen;
  auto count = std::ssize(entries_);
  std::int64_t bytes = bytes_;
  for (const Item* item : byAge) {
    // With sizes 40, 30 and 30 from oldest to youngest, a byte cap of 60 and the oldest busy, the
    // other two both go: 100, then 70, then 40.
    const bool overCaps = count > limits.maxEntries || bytes > limits.maxBytes;
    const bool expired = isExpired(item->second, limits, now);
    // Younger entries are neither expired nor needed to get under the caps.
    if (!overCaps && !expired) break;
    if (busy(item->first)) continue;
    chosen.push_back(item->first);
    --count;
    bytes -= item->second.bytes;
  }
  return chosen;
}

}  // namespace kest::media
