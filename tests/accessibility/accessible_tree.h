// The window as every platform bridge exports it to assistive technology: the tree of
// QAccessibleInterface from the window down, as far as it shows.
#pragma once

#include <QAccessible>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <vector>

namespace kest::test {

struct AccessibleNode {
  QAccessibleInterface* iface = nullptr;
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString description;
  QAccessible::State state;
  QStringList actions;
  // The nearest dialog it lies in (itself when it is one); null outside dialogs.
  QAccessibleInterface* dialog = nullptr;

  // Its role, name and actions, for failure messages.
  [[nodiscard]] QString describe() const;
};

// Every node that shows (not invisible), in tree order; the children of a node that does not show
// are left out with it, as a screen reader leaves them.
[[nodiscard]] std::vector<AccessibleNode> showingNodes(QQuickWindow& window);

// The first showing node named `name` (and of `role`, unless NoRole); null when there is none.
[[nodiscard]] QAccessibleInterface* findNode(QQuickWindow& window, const QString& name,
                                             QAccessible::Role role = QAccessible::NoRole);
// The first showing node named `name` that offers `action`; null when there is none.
[[nodiscard]] QAccessibleInterface* findNode(QQuickWindow& window, const QString& name,
                                             const QString& action);

// Runs `action` on the node as a bridge does; false when the node does not offer it.
bool doAction(QAccessibleInterface* node, const QString& action);

}  // namespace kest::test
