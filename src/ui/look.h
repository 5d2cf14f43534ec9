// The module's look as QML binds to it: the colour theme, the text roles, and the app-bar values
// of the host's configuration, and the text scale the host gives. Restyles every page in place when any of them changes; a change
// of colours moves linearly over 200 ms (the first colours apply at once).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include "state/container.h"
#include "ui/color_transition.h"
#include "ui/look_colors.h"

namespace kest::ui {

// A text role's font as the texts draw it.
struct TextStyleValue {
  Q_GADGET
  QML_VALUE_TYPE(textStyle)
  Q_PROPERTY(QString family MEMBER family FINAL)
  Q_PROPERTY(int weight MEMBER weight FINAL)
  Q_PROPERTY(double size MEMBER size FINAL)

 public:
  QString family;    // "" is the platform's font
  int weight = 400;  // QFont::Normal
  double size = 14;  // the role's size before the text scale; 14 where the theme gives none

  bool operator==(const TextStyleValue&) const = default;
};

class Look : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The module creates its look")
  Q_PROPERTY(kest::ui::LookColors* colors READ colors CONSTANT FINAL)
  // The text roles' styles, indexed by textRole(key), and after them the style of an unknown key:
  //   Kest.look.textStyles[Kest.look.textRole("headline_medium")]
  Q_PROPERTY(QList<kest::ui::TextStyleValue> textStyles READ textStyles NOTIFY textChanged FINAL)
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
  [[nodiscard]] QList<TextStyleValue> textStyles() const { return textStyles_; }
  // The index in textStyles of the role with the host key `key` ("body_medium").
  Q_INVOKABLE static int textRole(const QString& key);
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
  QList<TextStyleValue> textStyles_;
  double textScale_;
  QString appBarFontFamily_;
  std::vector<state::Subscription> subscriptions_;
};

}  // namespace kest::ui
