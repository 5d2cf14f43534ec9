#include "ui/accessible_item.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QKeyEvent>
#include <QQuickWindow>
#include <mutex>

namespace kest::ui {
namespace {

// The `Accessible` properties set on `item` from QML; null when it has none.
QObject* accessibleProperties(const QQuickItem* item) {
  for (QObject* child : item->children())
    if (child->inherits("QQuickAccessibleAttached")) return child;
  return nullptr;
}

// The accessible items under `item` that are nearest to it, in the order of its children: the
// same children Qt Quick gives an accessible item.
void collectChildren(QQuickItem* item, QList<QQuickItem*>& found) {
  for (QQuickItem* child : item->childItems()) {
    if (QAccessible::queryAccessibleInterface(child))
      found.append(child);
    else
      collectChildren(child, found);
  }
}

class ItemInterface : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit ItemInterface(AccessibleItem* region) : QAccessibleObject(region) {}

  [[nodiscard]] AccessibleItem* item() const { return static_cast<AccessibleItem*>(object()); }

  QWindow* window() const override { return item()->window(); }

  QAccessibleInterface* parent() const override {
    const QQuickWindow* window = item()->window();
    for (QQuickItem* up = item()->parentItem(); up; up = up->parentItem()) {
      if (window && up == window->contentItem())
        return QAccessible::queryAccessibleInterface(item()->window());
      if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up)) return found;
    }
    return nullptr;
  }

  [[nodiscard]] QList<QQuickItem*> childItems() const {
    QList<QQuickItem*> found;
    if (!item()->covered()) collectChildren(item(), found);
    return found;
  }
  int childCount() const override { return static_cast<int>(childItems().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> children = childItems();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                 : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(childItems().indexOf(qobject_cast<QQuickItem*>(child->object())));
  }

  QRect rect() const override {
    const AccessibleItem* shown = item();
    if (!shown->window()) return {};
    const QRectF scene = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    return {shown->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
  }

  QAccessible::Role role() const override {
    const QObject* properties = accessibleProperties(item());
    const int role = properties ? properties->property("role").toInt() : 0;
    return role != QAccessible::NoRole ? QAccessible::Role(role) : QAccessible::Pane;
  }

  QString text(QAccessible::Text kind) const override {
    const QObject* properties = accessibleProperties(item());
    if (!properties) return {};
    if (kind == QAccessible::Name) return properties->property("name").toString();
    if (kind == QAccessible::Description) return properties->property("description").toString();
    return {};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const AccessibleItem* shown = item();
    if (!shown->window() || !shown->window()->isVisible() || !shown->isVisible() ||
        qFuzzyIsNull(shown->opacity()) || shown->covered())
      state.invisible = true;
    if (!shown->isEnabled()) state.disabled = true;
    if (role() == QAccessible::Dialog) state.modal = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
  }

  // The actions of the item's role that it has a function for.
  [[nodiscard]] QStringList roleActions() const {
    QStringList candidates;
    switch (role()) {
      case QAccessible::Button:
        candidates = {pressAction()};
        break;
      case QAccessible::CheckBox:
      case QAccessible::RadioButton:
        candidates = {toggleAction(), pressAction()};
        break;
      default:
        break;
    }
    QStringList offered;
    for (const QString& action : candidates)
      if (item()->metaObject()->indexOfMethod(handlerOf(action) + "()") != -1) offered << action;
    return offered;
  }
  static QByteArray handlerOf(const QString& action) {
    return "accessible" + action.toLatin1() + "Action";
  }

  QStringList actionNames() const override {
    QStringList actions = roleActions();
    if (!item()->secondAction().isEmpty()) actions << item()->secondAction();
    if (item()->dismissible()) actions << AccessibleItem::dismissAction();
    return actions;
  }
  QString localizedActionDescription(const QString& action) const override {
    if (action == AccessibleItem::dismissAction()) return QStringLiteral("Close");
    return action == item()->secondAction() ? action : QString();
  }
  void doAction(const QString& action) override {
    if (!item()->isEnabled()) return;
    if (action == AccessibleItem::dismissAction() && item()->dismissible())
      emit item()->dismissRequested();
    else if (!action.isEmpty() && action == item()->secondAction())
      emit item()->secondActionRequested();
    else if (roleActions().contains(action))
      QMetaObject::invokeMethod(item(), handlerOf(action).constData());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* itemFactory(const QString&, QObject* object) {
  if (auto* region = qobject_cast<AccessibleItem*>(object)) return new ItemInterface(region);
  return nullptr;
}

// Tells assistive technology that the region's children came or went.
void announceChildren(AccessibleItem* region) {
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.invisible = true;
  QAccessibleStateChangeEvent state(region, changed);
  QAccessible::updateAccessibility(&state);
  QAccessibleEvent reorder(region, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&reorder);
}

}  // namespace

QString AccessibleItem::dismissAction() { return QStringLiteral("Dismiss"); }

AccessibleItem::AccessibleItem(QQuickItem* parent) : QQuickItem(parent) {
  // Installed after Qt Quick's own factory, so asked first.
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(itemFactory); });
}

void AccessibleItem::setCovered(bool covered) {
  if (covered_ == covered) return;
  covered_ = covered;
  announceChildren(this);
  emit coveredChanged();
}

void AccessibleItem::setSecondAction(const QString& action) {
  if (secondAction_ == action) return;
  secondAction_ = action;
  emit secondActionChanged();
}

void AccessibleItem::setDismissible(bool dismissible) {
  if (dismissible_ == dismissible) return;
  dismissible_ = dismissible;
  if (dismissible) setFocus(true);
  emit dismissibleChanged();
}

void AccessibleItem::keyPressEvent(QKeyEvent* event) {
  if (dismissible_ && event->key() == Qt::Key_Escape) {
    emit dismissRequested();
    return;
  }
  event->ignore();
}

}  // namespace kest::ui
