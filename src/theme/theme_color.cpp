// Shade lookup and hashing for theme colours.
#include "theme/theme_color.h"

#include "util/hash.h"

namespace kest::theme {

std::optional<std::uint32_t> Shades::at(int key) const {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i] == key) return argb[i];
  }
  return std::nullopt;
}

}  // namespace kest::theme

std::size_t std::hash<kest::theme::Shades>::operator()(
    const kest::theme::Shades& shades) const noexcept {
  std::size_t seed = 0;
  for (const std::uint32_t value : shades.argb) kest::util::hashCombine(seed, value);
  return seed;
}

std::size_t std::hash<kest::theme::ThemeColor>::operator()(
    const kest::theme::ThemeColor& color) const noexcept {
  // The optional shades also tell a plain colour from a swatch of the same value.
  return kest::util::hashAll(color.argb, color.shades);
}
