/*
 * Turns the host's text factor into a usable one: 1.3 stays 1.3, while NaN, infinity, 0 and -2
 * become 1.0.
 */
#include "module/text_scale.h"

#include <cmath>

namespace kest::module {

double textScaleFrom(double hostFactor) {
  return std::isfinite(hostFactor) && hostFactor > 0 ? hostFactor : 1.0;
}

const state::Holder<double> textScaleProvider =
    state::computed<double>("textScaleProvider", [](state::Ref) { return 1.0; });

}  // namespace kest::module
