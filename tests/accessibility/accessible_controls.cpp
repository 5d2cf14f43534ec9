/*
 * Walks a tree of Qt Quick items depth first, either to pair visible input items with the
 * Accessible object that speaks for them or to find such an object by name. Both walks stop at an
 * invisible item, so nothing beneath it is reached. The pairing searches outward from the input
 * item through its parents, and the failure texts are built from what it found. The returned
 * pointers belong to the item tree and hold only while those items live.
 */
#include "accessible_controls.h"

#include <QRegularExpression>

namespace kest::test {
namespace {

bool takesInput(const QQuickItem* item) {
  // A MouseArea's own `enabled` turns its input off without disabling the item.
  if (!item->isEnabled() || !item->property("enabled").toBool()) return false;
  for (const char* type : {"QQuickMouseArea", "QQuickAbstractButton", "QQuickSlider",
                           "QQuickRangeSlider", "QQuickComboBox", "QQuickSpinBox", "QQuickDial",
                           "QQuickTextInput"})
    if (item->inherits(type)) return true;
  if (item->inherits("QQuickTextEdit")) return !item->property("readOnly").toBool();
  // A TapHandler is a plain QObject, not an item, so it is found in children() and would be missed
  // in childItems().
  for (const QObject* child : item->children())
    if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) return true;
  return false;
}

// The first text shown in or under `item`: its own text, or that of a text inside it.
QString shownText(const QQuickItem* item) {
  const QVariant own = item->property("text");
  if (own.isValid() && !own.toString().isEmpty()) return own.toString();
  for (const QQuickItem* child : item->childItems())
    if (child->isVisible())
      if (QString text = shownText(child); !text.isEmpty()) return text;
  return {};
}

QString typeName(const QObject* object) {
  // Types defined in QML carry a generated suffix: Button_QMLTYPE_12 becomes Button.
  static const QRegularExpression generated("_QML(TYPE)?_\\d+");
  return QString::fromLatin1(object->metaObject()->className()).remove(generated);
}

void collect(QQuickItem* item, std::vector<ShownControl>& found) {
  if (!item->isVisible()) return;
  if (takesInput(item)) {
    ShownControl control{.item = item};
    // The nearest item wins: a MouseArea without Accessible properties inside a button that has
    // them is reported with the button's role and name.
    for (QQuickItem* at = item; at && !control.accessible; at = at->parentItem()) {
      control.speaker = at;
      control.accessible = accessibleOf(at);
    }
    if (control.accessible) {
      control.role = control.accessible->property("role").toInt();
      control.name = control.accessible->property("name").toString();
    }
    found.push_back(control);
  }
  for (QQuickItem* child : item->childItems()) collect(child, found);
}

QObject* findByAccessibleName(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (QObject* accessible = accessibleOf(item);
      accessible && accessible->property("name").toString() == name)
    return accessible;
  for (QQuickItem* child : item->childItems())
    if (QObject* found = findByAccessibleName(child, name)) return found;
  return nullptr;
}

}  // namespace

QString ShownControl::describe() const {
  QString lacks;
  // A missing object is tested first because role is then still 0 and would read as a role of
  // none.
  if (!accessible)
    lacks = "no accessible item around it";
  else if (role == 0)
    lacks = "accessible role none";
  else
    lacks = "empty accessible name";
  if (accessible && speaker != item)
    lacks += QStringLiteral(" (on the %1 '%2' around it)").arg(typeName(speaker), speaker->objectName());
  return label() + ": " + lacks;
}

QString ShownControl::label() const {
  QString text = shownText(item);
  if (text.isEmpty() && accessible) text = shownText(speaker);
  if (text.isEmpty() && accessible) text = name;
  return QStringLiteral("%1 objectName='%2' text='%3'").arg(typeName(item), item->objectName(), text);
}

QObject* accessibleOf(const QQuickItem* item) {
  // Searching the children finds an attached object that already exists and does not create one.
  for (QObject* child : item->children())
    if (child->inherits("QQuickAccessibleAttached")) return child;
  return nullptr;
}

std::vector<ShownControl> shownControls(QQuickItem* root) {
  std::vector<ShownControl> found;
  if (root) collect(root, found);
  return found;
}

QObject* findAccessible(QQuickItem* root, const QString& name) {
  return root ? findByAccessibleName(root, name) : nullptr;
}

}  // namespace kest::test
