/*
 * Yields the default limits unless a container overrides it, as ModuleInstance does with the
 * platform's limits.
 */
#include "module/media_cache_limits.h"

namespace kest::module {

const state::Holder<MediaCacheLimits> mediaCacheLimitsProvider = state::computed<MediaCacheLimits>(
    "mediaCacheLimitsProvider", [](state::Ref) { return MediaCacheLimits{}; },
    state::Lifetime::Module);

}  // namespace kest::module
