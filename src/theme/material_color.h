// Derives a ten-shade swatch from one colour, lightening towards white below 500
// and darkening towards black above it.
#pragma once

#include <cstdint>

#include "theme/theme_color.h"

namespace kest::theme {

// The swatch keeps the input value (alpha included) as its own value; every shade
// is opaque, shade 500 equals the input's RGB.
[[nodiscard]] ThemeColor toMaterialColor(std::uint32_t argb);

}  // namespace kest::theme
