// How much the media file cache may keep: a host-side setting, given with the platform pieces
// (`Platform::mediaCacheLimits`), not with the configuration.
#pragma once

#include <chrono>
#include <cstdint>

#include "state/container.h"

namespace kest::module {

struct MediaCacheLimits {
  // A clip or picture not used (played, shown or looked up) for this long is removed.
  std::chrono::seconds maxUnusedAge = std::chrono::days(30);
  // Caps on the whole cache, whichever is reached first; above them the least recently used
  // entries go first.
  int maxEntries = 200;
  std::int64_t maxBytes = std::int64_t{500} * 1024 * 1024;

  bool operator==(const MediaCacheLimits&) const = default;
};

// The host's limits; the composition root gives them. The defaults above when nobody does.
extern const state::Holder<MediaCacheLimits> mediaCacheLimitsProvider;

}  // namespace kest::module
