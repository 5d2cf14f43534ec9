// What assistive technology learns about the controls shown in a window: every item that takes
// input, and the accessible element that speaks for it (the item itself or the nearest item around
// it that carries Accessible properties).
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <vector>

namespace kest::test {

struct ShownControl {
  QQuickItem* item = nullptr;
  // The item that speaks for it (itself or one around it) and its Accessible properties; both
  // null when nothing around it has any.
  QQuickItem* speaker = nullptr;
  QObject* accessible = nullptr;
  int role = 0;  // QAccessible::Role; 0 is none
  QString name{};

  [[nodiscard]] bool named() const { return accessible && role != 0 && !name.trimmed().isEmpty(); }
  // Its type, objectName and shown text, for failure messages.
  [[nodiscard]] QString label() const;
  // Its label and what a screen reader lacks, for failure messages.
  [[nodiscard]] QString describe() const;
};

// The Accessible properties set on `item`, or null when it has none.
[[nodiscard]] QObject* accessibleOf(const QQuickItem* item);

// Every shown, enabled item under `root` that takes a tap or a value: a MouseArea, an item with a
// TapHandler, a Qt Quick Controls input (button, slider, combo box, spin box, dial) or an editable
// text. Flickables and popup frames only route input and are not controls.
[[nodiscard]] std::vector<ShownControl> shownControls(QQuickItem* root);

// The Accessible properties of a shown item under `root` named `name`; null when there is none.
[[nodiscard]] QObject* findAccessible(QQuickItem* root, const QString& name);

}  // namespace kest::test
