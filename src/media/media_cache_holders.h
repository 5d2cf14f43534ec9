// The holders of the media file cache: where it lives, the cache itself (one per module
// instance), and the cached-file lookup that screens use before creating their own players.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "media/cached_file.h"
#include "media/media_file_cache.h"
#include "state/container.h"

namespace kest::media {

// The cache folder; the platform's cache location unless overridden (tests use a temporary one).
extern const state::Holder<QString> mediaCacheDirectoryProvider;

// The module's cache, downloading through the module's network access manager, within the
// host's limits (module::mediaCacheLimitsProvider); it lives as long as the module. Leftover
// temporary downloads in its folder are removed in the background.
extern const state::Holder<std::shared_ptr<MediaFileCache>> mediaFileCacheProvider;

// The cached copy of a URL, or nothing; when there is none, a download into the cache starts in
// the background (not awaited) so that a later lookup finds it. A download already on its way
// (a screen fetching ahead what the next one plays) is waited for instead.
extern const state::Family<state::Holder<state::LoadState<std::optional<CachedFile>>>, std::string>
    cachedFileProvider;

// The cached copy of a URL, or nothing, without starting a download: for a screen that fetches
// the clip itself once it knows the stream plays.
extern const state::Family<state::Holder<state::LoadState<std::optional<CachedFile>>>, std::string>
    storedFileProvider;

}  // namespace kest::media
