// Default colours and the per-key reading of the host's "colors" object.
#include "theme/color_theme.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "util/hash.h"
#include "theme/hex_color.h"
#include "theme/material_color.h"

namespace kest::theme {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint32_t kDefaultKestBeige = 0xFFF9F7F4;
constexpr std::uint32_t kDefaultKestNavy = 0xFF172957;
constexpr std::uint32_t kDefaultKestBlack = 0xFF4F4F4F;
constexpr std::uint32_t kDefaultPrescriptions = 0xFF38BFA7;
constexpr std::uint32_t kDefaultAssessments = 0xFF3E66B9;
constexpr std::uint32_t kDefaultSession = 0xFFF58E65;
constexpr std::uint32_t kDefaultIconsColor = 0xFF172957;
// 26 out of 255, about 10 percent opacity.
constexpr std::uint8_t kLightAlpha = 26;

// Changes only the alpha: 26 is 0x1A, so 0xFF38BFA7 becomes 0x1A38BFA7. The result is a plain
// colour even when the base is a swatch.
ThemeColor lightOf(const ThemeColor& base) {
  return ThemeColor::plain(withAlpha(base.argb, kLightAlpha));
}

// The value under key, or nullptr when absent or null (both mean "use the default").
const Json* valueAt(const Json& colors, const char* key) {
  // Uses find() because operator[] on a const object requires the key to exist. The returned
  // pointer borrows from `colors`.
  const auto it = colors.find(key);
  if (it == colors.end() || it->is_null()) return nullptr;
  return &*it;
}

// None when the key is absent, null or malformed.
std::optional<ThemeColor> swatchAt(const Json& colors, const char* key) {
  const Json* value = valueAt(colors, key);
  // The type check must come before get_ref, which throws a JSON type error on anything but a
  // string.
  if (value == nullptr || !value->is_string()) return std::nullopt;
  try {
    return toMaterialColor(fromHex(value->get_ref<const std::string&>()));
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// Returns a copy, so callers may pass as `fallback` the same member they assign the result to.
ThemeColor colorAt(const Json& colors, const char* key, const ThemeColor& fallback) {
  return swatchAt(colors, key).value_or(fallback);
}

// Only a JSON true counts; 1 or the string "true" gives false, as does a missing key.
bool flagAt(const Json& colors, const char* key) {
  const Json* value = valueAt(colors, key);
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

}  // namespace

// Light members are computed from their bases, and members initialise in declaration order, so the
// header must keep each base declared before its light variant.
ColorTheme::ColorTheme()
    : kest_beige_(ThemeColor::plain(kDefaultKestBeige)),
      kest_navy_(ThemeColor::plain(kDefaultKestNavy)),
      kest_black_(ThemeColor::plain(kDefaultKestBlack)),
      prescriptions_(ThemeColor::plain(kDefaultPrescriptions)),
      prescriptions_light_(lightOf(prescriptions_)),
      assessments_(ThemeColor::plain(kDefaultAssessments)),
      assessments_light_(lightOf(assessments_)),
      session_(ThemeColor::plain(kDefaultSession)),
      session_light_(lightOf(session_)),
      icons_color_(ThemeColor::plain(kDefaultIconsColor)) {}

ColorTheme buildColorTheme(const nlohmann::ordered_json* colors) {
  // Starts from the full defaults, so every fallback below is simply the member's current value.
  ColorTheme theme;
  if (colors == nullptr || !colors->is_object()) return theme;
  const Json& c = *colors;

  theme.kest_beige_ = colorAt(c, "kest_beige", theme.kest_beige_);
  theme.kest_navy_ = colorAt(c, "kest_navy", theme.kest_navy_);
  theme.kest_black_ = colorAt(c, "kest_black", theme.kest_black_);
  // Each light default follows the final value of its base, so a host that sets only
  // the base also moves the light variant.
  theme.prescriptions_ = colorAt(c, "prescriptions", theme.prescriptions_);
  // Must follow the assignment of the base, since lightOf reads the updated member. An explicit
  // light key wins over the derived colour.
  theme.prescriptions_light_ = colorAt(c, "prescriptions_light", lightOf(theme.prescriptions_));
  theme.assessments_ = colorAt(c, "assessments", theme.assessments_);
  theme.assessments_light_ = colorAt(c, "assessments_light", lightOf(theme.assessments_));
  // The JSON keys say "session_builder" while the members say session; the host's spelling is the
  // one to keep here.
  theme.session_ = colorAt(c, "session_builder", theme.session_);
  theme.session_light_ = colorAt(c, "session_builder_light", lightOf(theme.session_));
  theme.icons_color_ = colorAt(c, "icons_color", theme.icons_color_);
  theme.hide_drop_shadow_ = flagAt(c, "hide_drop_shadow");
  theme.show_assessment_preview_close_icon_ = flagAt(c, "show_assessment_preview_close_icon");
  // These four have no default colour: an absent or malformed key leaves the optional empty, so
  // readers can tell that the host gave nothing usable.
  theme.button_background_color_ = swatchAt(c, "button_background_color");
  theme.slider_input_color_ = swatchAt(c, "slider_input_color");
  theme.slider_input_background_color_ = swatchAt(c, "slider_input_background_color");
  theme.slider_input_icon_color_ = swatchAt(c, "slider_input_icon_color");
  return theme;
}

}  // namespace kest::theme

// Covers the same sixteen fields that the defaulted == compares. Equal themes must hash equally,
// so do not feed in anything that == ignores.
std::size_t std::hash<kest::theme::ColorTheme>::operator()(
    const kest::theme::ColorTheme& theme) const noexcept {
  return kest::util::hashAll(theme.kestBeige(), theme.kestNavy(), theme.kestBlack(), theme.prescriptions(), theme.prescriptionsLight(), theme.assessments(), theme.assessmentsLight(), theme.session(), theme.sessionLight(), theme.iconsColor(), theme.hideDropShadow(), theme.showAssessmentPreviewCloseIcon(), theme.buttonBackgroundColor(), theme.sliderInputColor(), theme.sliderInputBackgroundColor(), theme.sliderInputIconColor());
}
