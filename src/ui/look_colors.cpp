#include "ui/look_colors.h"

#include "theme/color_theme.h"
#include "ui/qt_color.h"

namespace kest::ui {
namespace {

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
