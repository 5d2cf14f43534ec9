/*
 * Makes the media file cache available through the state container: one shared cache, built from
 * its directory, the network manager and the limits, with two lookups by URL on top of it.
 * cachedFileProvider starts a download for a missing file, while storedFileProvider only looks.
 */
#include "media/media_cache_holders.h"

#include "api/api_holders.h"
#include "module/media_cache_limits.h"

namespace kest::media {

using state::Lifetime;
using state::Ref;

const state::Holder<QString> mediaCacheDirectoryProvider = state::computed<QString>(
    "mediaCacheDirectoryProvider", [](Ref) { return defaultMediaCacheDirectory(); },
    Lifetime::Module);

const state::Holder<std::shared_ptr<MediaFileCache>> mediaFileCacheProvider =
    state::computed<std::shared_ptr<MediaFileCache>>(
        "mediaFileCacheProvider",
        [](Ref ref) {
          auto cache = std::make_shared<MediaFileCache>(
              ref.read(mediaCacheDirectoryProvider), ref.read(api::networkAccessManagerProvider),
              ref.read(module::mediaCacheLimitsProvider));
          (void)cache->removeLeftoverDownloads();  // housekeeping; nobody waits for it
          return cache;
        },
        Lifetime::Module);

const state::Family<state::Holder<state::LoadState<std::optional<CachedFile>>>, std::string>
    cachedFileProvider = state::asyncComputedFamily<std::optional<CachedFile>, std::string>(
        "cachedFileProvider",
        [](Ref ref, std::string url) -> QCoro::Task<std::optional<CachedFile>> {
          // Held by the coroutine's frame, so the cache outlasts the waits below even if its
          // holder lets go of it.
          const std::shared_ptr<MediaFileCache> cache = ref.read(mediaFileCacheProvider);
          const QString key = QString::fromStdString(url);
          // Fetched ahead by the screen before (or by another view): wait for that download
          // rather than stream the clip a second time.
          if (cache->isDownloading(key)) co_return co_await cache->fetch(key);
          auto file = co_await cache->lookUp(key);
          // The download is not awaited: this request answers with an empty optional straight
          // away, and stays so when the download ends. A request made while it runs takes the
          // isDownloading() branch and waits for the file.
          if (!file) cache->startDownload(key);
          co_return file;
        });

// For callers that must not cause network traffic: a miss is simply reported, and a download under
// way is not asked about.
const state::Family<state::Holder<state::LoadState<std::optional<CachedFile>>>, std::string>
    storedFileProvider = state::asyncComputedFamily<std::optional<CachedFile>, std::string>(
        "storedFileProvider",
        [](Ref ref, std::string url) -> QCoro::Task<std::optional<CachedFile>> {
          const std::shared_ptr<MediaFileCache> cache = ref.read(mediaFileCacheProvider);
          co_return co_await cache->lookUp(QString::fromStdString(url));
        });

}  // namespace kest::media
