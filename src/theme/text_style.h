// One text style (font, weight, size) and how it is read from a host style object.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kest::theme {

// Raised when a host style object, or one of its fields, has the wrong JSON type.
class TypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The package that bundles the module's fonts.
inline constexpr const char* kFontPackage = "kest_components";

class TextStyle {
 public:
  // Platform default font, weight 400, no size.
  TextStyle() = default;
  // A weight outside 100..900 in steps of 100 becomes 400. No font means the platform font.
  TextStyle(std::optional<std::string> font, int weight, std::optional<double> size);

  // "packages/kest_components/<font>", or none for the platform font.
  [[nodiscard]] std::optional<std::string> family() const;
  // "<font>", the name to resolve against the registered font.
  [[nodiscard]] const std::optional<std::string>& fontFamily() const { return font_; }
  // "kest_components" when a font is set.
  [[nodiscard]] std::optional<std::string> package() const;
  [[nodiscard]] int weight() const { return weight_; }
  [[nodiscard]] const std::optional<double>& size() const { return size_; }

  bool operator==(const TextStyle&) const = default;

 private:
  std::optional<std::string> font_;
  int weight_ = 400;
  std::optional<double> size_;
};

// Reads "font" (string), "weight" (integer) and "size" (integer), each optional (absent
// or null). The result replaces a role's default entirely. Throws TypeError when the
// style is not an object or a field has another JSON type (a size of 14.5 included).
[[nodiscard]] TextStyle getTextStyle(const nlohmann::ordered_json& hostStyle);

}  // namespace kest::theme

template <>
struct std::hash<kest::theme::TextStyle> {
  [[nodiscard]] std::size_t operator()(const kest::theme::TextStyle& style) const noexcept;
};
