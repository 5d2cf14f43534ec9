// A theme colour: a plain ARGB value, or a swatch that also carries ten shades.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace kest::theme {

// The ten shades of a swatch, stored in key order 50, 100, 200, ..., 900.
struct Shades {
  static constexpr std::array<int, 10> kKeys{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};

  std::array<std::uint32_t, 10> argb{};

  // The shade for a key from kKeys; none for any other key.
  [[nodiscard]] std::optional<std::uint32_t> at(int key) const;

  bool operator==(const Shades&) const = default;
};

struct ThemeColor {
  std::uint32_t argb = 0;
  std::optional<Shades> shades;  // set only for swatches

  [[nodiscard]] static ThemeColor plain(std::uint32_t argb) { return ThemeColor{argb, {}}; }
  [[nodiscard]] bool isSwatch() const { return shades.has_value(); }

  // Kind, value and (for swatches) shades all take part.
  bool operator==(const ThemeColor&) const = default;
};

// The same RGB with the given alpha; the old alpha is replaced, not multiplied.
[[nodiscard]] constexpr std::uint32_t withAlpha(std::uint32_t argb, std::uint8_t alpha) {
  return (argb & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
}

}  // namespace kest::theme

template <>
struct std::hash<kest::theme::Shades> {
  [[nodiscard]] std::size_t operator()(const kest::theme::Shades& shades) const noexcept;
};

template <>
struct std::hash<kest::theme::ThemeColor> {
  [[nodiscard]] std::size_t operator()(const kest::theme::ThemeColor& color) const noexcept;
};
