// The module's look as QML binds to it: the colour theme, the text roles, and the app-bar values
// of the host's configuration, and the text scale the host gives. Restyles every page in place when any of them changes; a change
// of colours moves linearly over 200 ms (the first colours apply at once).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantMap>

#include "state/container.h"
#include "ui/color_transition.h"
#include "ui/look_colors.h"

namespace kest::ui {

class Look : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The module creates its look")
  Q_PROPERTY(kest::ui::LookColors* colors READ colors CONSTANT FINAL)
  // Role key ("headline_medium") -> {family, weight, size}; family "" is the platform's font,
  // size null inherits.
  Q_PROPERTY(QVariantMap text READ text NOTIFY textChanged FINAL)
  // The user's text scale from the platform: every text role's size is multiplied by it.
  Q_PROPERTY(double textScale READ textScale CONSTANT FINAL)
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY colorsChanged FINAL)
  // The app bar's background (the primary colour, or transparent) and its title and icons (white,
  // or the primary colour on a transparent bar).
  Q_PROPERTY(QColor appBarColor READ appBarColor NOTIFY colorsChanged FINAL)
  Q_PROPERTY(QColor appBarForeground READ appBarForeground NOTIFY colorsChanged FINAL)
  Q_PROPERTY(QString appBarFontFamily READ appBarFontFamily NOTIFY appBarFontChanged FINAL)

 public:
  Look(state::Container& container, QObject* parent = nullptr);

  [[nodiscard]] LookColors* colors() { return &colors_; }
  [[nodiscard]] QVariantMap text() const { return text_; }
  [[nodiscard]] double textScale() const { return textScale_; }
  [[nodiscard]] QColor primaryColor() const { return shownColor(appColors_, "primary"); }
  [[nodiscard]] QColor appBarColor() const { return shownColor(appColors_, "appBar"); }
  [[nodiscard]] QColor appBarForeground() const { return shownColor(appColors_, "appBarForeground"); }
  [[nodiscard]] QString appBarFontFamily() const { return appBarFontFamily_; }

 signals:
  void colorsChanged();
  void textChanged();
  void appBarFontChanged();

 private:
  static QColor shownColor(const ColorTransition& colors, const char* name) {
    return colors.shown().value(QString::fromLatin1(name)).value<QColor>();
  }

  LookColors colors_;
  ColorTransition appColors_;  // the primary colour and the app bar's
  QVariantMap text_;
  double textScale_;
  QString appBarFontFamily_;
  std::vector<state::Subscription> subscriptions_;
};

}  // namespace kest::ui
