// The module's colour theme and how it is built from the host's "colors" object.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "theme/theme_color.h"

namespace kest::theme {

class ColorTheme;

// Never throws. A null pointer, or a value that is not an object, gives the defaults.
// Each key is read on its own: a malformed value (wrong JSON type, unreadable hex)
// falls back to that key's default while the other keys still apply.
[[nodiscard]] ColorTheme buildColorTheme(const nlohmann::ordered_json* colors);

// Immutable. Host-given colours are swatches; defaults are plain colours.
class ColorTheme {
 public:
  // All defaults.
  ColorTheme();

  [[nodiscard]] const ThemeColor& kestBeige() const { return kest_beige_; }
  [[nodiscard]] const ThemeColor& kestNavy() const { return kest_navy_; }
  [[nodiscard]] const ThemeColor& kestBlack() const { return kest_black_; }
  [[nodiscard]] const ThemeColor& prescriptions() const { return prescriptions_; }
  [[nodiscard]] const ThemeColor& prescriptionsLight() const { return prescriptions_light_; }
  [[nodiscard]] const ThemeColor& assessments() const { return assessments_; }
  [[nodiscard]] const ThemeColor& assessmentsLight() const { return assessments_light_; }
  [[nodiscard]] const ThemeColor& session() const { return session_; }
  [[nodiscard]] const ThemeColor& sessionLight() const { return session_light_; }
  [[nodiscard]] const ThemeColor& iconsColor() const { return icons_color_; }
  [[nodiscard]] bool hideDropShadow() const { return hide_drop_shadow_; }
  [[nodiscard]] bool showAssessmentPreviewCloseIcon() const {
    return show_assessment_preview_close_icon_;
  }
  [[nodiscard]] const std::optional<ThemeColor>& buttonBackgroundColor() const {
    return button_background_color_;
  }
  [[nodiscard]] const std::optional<ThemeColor>& sliderInputColor() const {
    return slider_input_color_;
  }
  [[nodiscard]] const std::optional<ThemeColor>& sliderInputBackgroundColor() const {
    return slider_input_background_color_;
  }
  [[nodiscard]] const std::optional<ThemeColor>& sliderInputIconColor() const {
    return slider_input_icon_color_;
  }

  bool operator==(const ColorTheme&) const = default;

 private:
  friend ColorTheme buildColorTheme(const nlohmann::ordered_json* colors);

  ThemeColor kest_beige_;
  ThemeColor kest_navy_;
  ThemeColor kest_black_;
  ThemeColor prescriptions_;
  ThemeColor prescriptions_light_;
  ThemeColor assessments_;
  ThemeColor assessments_light_;
  ThemeColor session_;
  ThemeColor session_light_;
  ThemeColor icons_color_;
  bool hide_drop_shadow_ = false;
  bool show_assessment_preview_close_icon_ = false;
  std::optional<ThemeColor> button_background_color_;
  std::optional<ThemeColor> slider_input_color_;
  std::optional<ThemeColor> slider_input_background_color_;
  std::optional<ThemeColor> slider_input_icon_color_;
};

}  // namespace kest::theme

template <>
struct std::hash<kest::theme::ColorTheme> {
  [[nodiscard]] std::size_t operator()(const kest::theme::ColorTheme& theme) const noexcept;
};
