#include "module/request_limits.h"

namespace kest::module {

const state::Holder<RequestLimits> requestLimitsProvider = state::computed<RequestLimits>(
    "requestLimitsProvider", [](state::Ref) { return RequestLimits{}; }, state::Lifetime::Module);

}  // namespace kest::module
