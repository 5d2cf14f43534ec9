// Text style values and reading them from host JSON.
#include "theme/text_style.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "util/hash.h"

namespace kest::theme {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDefaultWeight = 400;

// Takes 64 bits so that a JSON number is checked before it is narrowed to int: 4294967696 (2^32 +
// 400) is refused here, while narrowing it first could make it pass as 400.
bool isSupportedWeight(std::int64_t weight) {
  return weight >= 100 && weight <= 900 && weight % 100 == 0;
}

// The field's value, or nullptr when absent or null.
const Json* fieldAt(const Json& style, const char* key) {
  const auto it = style.find(key);
  if (it == style.end() || it->is_null()) return nullptr;
  // Points into the caller's JSON, so the result may be used only while that object lives
  // unchanged.
  return &*it;
}

// Goes by the JSON type, not the value: 400.0 throws although it is whole. Signed and unsigned
// integers both pass, so callers must still tell them apart when reading.
const Json* integerFieldAt(const Json& style, const char* key) {
  const Json* value = fieldAt(style, key);
  if (value != nullptr && !value->is_number_integer()) {
    throw TypeError(std::string("text style \"") + key + "\" must be an integer");
  }
  return value;
}

}  // namespace

// An unsupported weight is replaced without an error, so 450 becomes 400 and weight() always
// returns a supported value.
TextStyle::TextStyle(std::optional<std::string> font, int weight, std::optional<double> size)
    : font_(std::move(font)),
      weight_(isSupportedWeight(weight) ? weight : kDefaultWeight),
      size_(size) {}

std::optional<std::string> TextStyle::family() const {
  if (!font_) return std::nullopt;
  return std::string("packages/") + kFontPackage + "/" + *font_;
}

std::optional<std::string> TextStyle::package() const {
  if (!font_) return std::nullopt;
  return std::string(kFontPackage);
}

TextStyle getTextStyle(const nlohmann::ordered_json& hostStyle) {
  if (!hostStyle.is_object()) throw TypeError("text style must be an object");

  std::optional<std::string> font;
  if (const Json* value = fieldAt(hostStyle, "font")) {
    if (!value->is_string()) throw TypeError("text style \"font\" must be a string");
    font = value->get<std::string>();
  }

  int weight = kDefaultWeight;
  if (const Json* value = integerFieldAt(hostStyle, "weight")) {
    // Unsigned JSON integers beyond int64 are simply unsupported weights.
    const bool inRange = !value->is_number_unsigned() ||
                         value->get<std::uint64_t>() <=
                             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Zero is not a supported weight, so an out-of-range number leaves the default of 400 in
    // place.
    const std::int64_t raw = inRange ? value->get<std::int64_t>() : 0;
    if (isSupportedWeight(raw)) weight = static_cast<int>(raw);
  }

  std::optional<double> size;
  if (const Json* value = integerFieldAt(hostStyle, "size")) {
    // Read by its stored kind, so an unsigned value above the int64 maximum stays positive instead
    // of wrapping to a negative size.
    size = value->is_number_unsigned() ? static_cast<double>(value->get<std::uint64_t>())
                                       : static_cast<double>(value->get<std::int64_t>());
  }

  return TextStyle(std::move(font), weight, size);
}

}  // namespace kest::theme

// Covers the same three fields that operator== compares, so equal styles hash alike. The bare font
// name is enough, as family() only adds a constant prefix to it.
std::size_t std::hash<kest::theme::TextStyle>::operator()(
    const kest::theme::TextStyle& style) const noexcept {
  return kest::util::hashAll(style.fontFamily(), style.weight(), style.size());
}
