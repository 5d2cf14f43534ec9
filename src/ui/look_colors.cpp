/*
 * Flattens a colour theme into a map of variants and hands it to the transition, whose callback
 * emits changed() so that bindings read their values again. The map's keys are the contract with
 * the getters in the header, which look values up by the same strings. A mistyped key still
 * compiles, and its property then reads an invalid colour, false or an empty variant.
 */
#include "ui/look_colors.h"

#include <QColor>

#include <cstdint>
#include <optional>

#include "theme/color_theme.h"

namespace kest::ui {
namespace {

// Keeps the alpha byte, which QColor's QRgb constructor would drop: 0x80FF0000 becomes red at
// alpha 128.
QColor toColor(std::uint32_t argb) {
  return QColor::fromRgba(argb);
}

// An optional swatch: its colour, or null when absent.
QVariant toColor(const std::optional<theme::ThemeColor>& color) {
  return color ? QVariant(toColor(color->argb)) : QVariant::fromValue(nullptr);
}

QVariantMap colorsOf(const theme::ColorTheme& t) {
  return {
      {"kestBeige", toColor(t.kestBeige().argb)},
      {"kestNavy", toColor(t.kestNavy().argb)},
      {"kestBlack", toColor(t.kestBlack().argb)},
      {"prescriptions", toColor(t.prescriptions().argb)},
      {"prescriptionsLight", toColor(t.prescriptionsLight().argb)},
      {"assessments", toColor(t.assessments().argb)},
      {"assessmentsLight", toColor(t.assessmentsLight().argb)},
      {"session", toColor(t.session().argb)},
      {"sessionLight", toColor(t.sessionLight().argb)},
      {"iconsColor", toColor(t.iconsColor().argb)},
      {"hideDropShadow", t.hideDropShadow()},
      {"showAssessmentPreviewCloseIcon", t.showAssessmentPreviewCloseIcon()},
      {"buttonBackgroundColor", toColor(t.buttonBackgroundColor())},
      {"sliderInputColor", toColor(t.sliderInputColor())},
      {"sliderInputBackgroundColor", toColor(t.sliderInputBackgroundColor())},
      {"sliderInputIconColor", toColor(t.sliderInputIconColor())},
  };
}

}  // namespace

LookColors::LookColors() : transition_([this] { emit changed(); }) {}

void LookColors::moveTo(const theme::ColorTheme& theme, bool animate) {
  transition_.moveTo(colorsOf(theme), animate);
}

}  // namespace kest::ui
