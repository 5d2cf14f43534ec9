// Swatch shade generation.
#include "theme/material_color.h"

#include <cmath>

namespace kest::theme {
namespace {

std::uint32_t tint(std::uint32_t channel, double factor) {
  const double c = static_cast<double>(channel);
  const double shifted =
      factor >= 0 ? c + std::round((255.0 - c) * factor) : c + std::round(c * factor);
  return static_cast<std::uint32_t>(shifted);
}

}  // namespace

ThemeColor toMaterialColor(std::uint32_t argb) {
  const std::uint32_t red = (argb >> 16) & 0xFFu;
  const std::uint32_t green = (argb >> 8) & 0xFFu;
  const std::uint32_t blue = argb & 0xFFu;

  Shades shades;
  for (std::size_t i = 0; i < Shades::kKeys.size(); ++i) {
    // Computed as 0.1 * i in double on purpose: 0.1 * 3 is 0.30000000000000004, and
    // the rounded channels depend on exactly that value.
    const double strength = i == 0 ? 0.05 : 0.1 * static_cast<double>(i);
    const double factor = 0.5 - strength;
    shades.argb[i] =
        0xFF000000u | (tint(red, factor) << 16) | (tint(green, factor) << 8) | tint(blue, factor);
  }
  return ThemeColor{argb, shades};
}

}  // namespace kest::theme
