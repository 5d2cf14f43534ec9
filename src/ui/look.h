// The module's look as QML binds to it: the colour theme, the text roles, and the app-bar values
// of the host's configuration. Restyles every page in place when any of them changes.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantMap>

#include "state/container.h"

namespace kest::ui {

class Look : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The module creates its look")
  // Field name of the colour theme -> colour (optional swatches: null when not given), plus the
  // two switches hideDropShadow and showAssessmentPreviewCloseIcon.
  Q_PROPERTY(QVariantMap colors READ colors NOTIFY changed)
  // Role key ("headline_medium") -> {family, weight, size}; family "" is the platform's font,
  // size null inherits.
  Q_PROPERTY(QVariantMap text READ text NOTIFY changed)
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
  Q_PROPERTY(bool appBarTransparent READ appBarTransparent NOTIFY changed)
  Q_PROPERTY(QString appBarFontFamily READ appBarFontFamily NOTIFY changed)

 public:
  Look(state::Container& container, QObject* parent = nullptr);

  [[nodiscard]] QVariantMap colors() const { return colors_; }
  [[nodiscard]] QVariantMap text() const { return text_; }
  [[nodiscard]] QColor primaryColor() const { return primaryColor_; }
  [[nodiscard]] bool appBarTransparent() const { return appBarTransparent_; }
  [[nodiscard]] QString appBarFontFamily() const { return appBarFontFamily_; }

 signals:
  void changed();

 private:
  QVariantMap colors_;
  QVariantMap text_;
  QColor primaryColor_;
  bool appBarTransparent_ = false;
  QString appBarFontFamily_;
  std::vector<state::Subscription> subscriptions_;
};

}  // namespace kest::ui
