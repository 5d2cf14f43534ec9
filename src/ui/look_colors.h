// The colour theme as pages bind to it: one property per field of the theme, so QML tooling
// checks every name a page reads. A new theme moves the colours over 200 ms (the first theme
// applies at once).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariant>

#include "ui/color_transition.h"

namespace kest::theme {
class ColorTheme;
}

namespace kest::ui {

class LookColors : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor kestBeige READ kestBeige NOTIFY changed FINAL)
  Q_PROPERTY(QColor kestNavy READ kestNavy NOTIFY changed FINAL)
  Q_PROPERTY(QColor kestBlack READ kestBlack NOTIFY changed FINAL)
  Q_PROPERTY(QColor prescriptions READ prescriptions NOTIFY changed FINAL)
  Q_PROPERTY(QColor prescriptionsLight READ prescriptionsLight NOTIFY changed FINAL)
  Q_PROPERTY(QColor assessments READ assessments NOTIFY changed FINAL)
  Q_PROPERTY(QColor assessmentsLight READ assessmentsLight NOTIFY changed FINAL)
  Q_PROPERTY(QColor session READ session NOTIFY changed FINAL)
  Q_PROPERTY(QColor sessionLight READ sessionLight NOTIFY changed FINAL)
  Q_PROPERTY(QColor iconsColor READ iconsColor NOTIFY changed FINAL)
  Q_PROPERTY(bool hideDropShadow READ hideDropShadow NOTIFY changed FINAL)
  Q_PROPERTY(bool showAssessmentPreviewCloseIcon READ showAssessmentPreviewCloseIcon NOTIFY changed FINAL)
  // The optional swatches: a colour, or null when the host gave none.
  Q_PROPERTY(QVariant buttonBackgroundColor READ buttonBackgroundColor NOTIFY changed FINAL)
  Q_PROPERTY(QVariant sliderInputColor READ sliderInputColor NOTIFY changed FINAL)
  Q_PROPERTY(QVariant sliderInputBackgroundColor READ sliderInputBackgroundColor NOTIFY changed FINAL)
  Q_PROPERTY(QVariant sliderInputIconColor READ sliderInputIconColor NOTIFY changed FINAL)

 public:
  LookColors();

  // Shows `theme` at once when `animate` is false, else moves to it.
  void moveTo(const theme::ColorTheme& theme, bool animate);

  [[nodiscard]] QColor kestBeige() const { return color("kestBeige"); }
  [[nodiscard]] QColor kestNavy() const { return color("kestNavy"); }
  [[nodiscard]] QColor kestBlack() const { return color("kestBlack"); }
  [[nodiscard]] QColor prescriptions() const { return color("prescriptions"); }
  [[nodiscard]] QColor prescriptionsLight() const { return color("prescriptionsLight"); }
  [[nodiscard]] QColor assessments() const { return color("assessments"); }
  [[nodiscard]] QColor assessmentsLight() const { return color("assessmentsLight"); }
  [[nodiscard]] QColor session() const { return color("session"); }
  [[nodiscard]] QColor sessionLight() const { return color("sessionLight"); }
  [[nodiscard]] QColor iconsColor() const { return color("iconsColor"); }
  [[nodiscard]] bool hideDropShadow() const { return shown("hideDropShadow").toBool(); }
  [[nodiscard]] bool showAssessmentPreviewCloseIcon() const {
    return shown("showAssessmentPreviewCloseIcon").toBool();
  }
  [[nodiscard]] QVariant buttonBackgroundColor() const { return shown("buttonBackgroundColor"); }
  [[nodiscard]] QVariant sliderInputColor() const { return shown("sliderInputColor"); }
  [[nodiscard]] QVariant sliderInputBackgroundColor() const {
    return shown("sliderInputBackgroundColor");
  }
  [[nodiscard]] QVariant sliderInputIconColor() const { return shown("sliderInputIconColor"); }

 signals:
  void changed();

 private:
  [[nodiscard]] QVariant shown(const char* name) const {
    return transition_.shown().value(QString::fromLatin1(name));
  }
  [[nodiscard]] QColor color(const char* name) const { return shown(name).value<QColor>(); }

  ColorTransition transition_;
};

}  // namespace kest::ui
