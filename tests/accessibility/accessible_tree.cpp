#include "accessible_tree.h"

#include <functional>

namespace kest::test {
namespace {

void walk(QAccessibleInterface* node, QAccessibleInterface* dialog,
          std::vector<AccessibleNode>& found) {
  if (!node || !node->isValid() || node->state().invisible) return;
  if (node->role() == QAccessible::Dialog) dialog = node;
  AccessibleNode shown{.iface = node,
                       .role = node->role(),
                       .name = node->text(QAccessible::Name),
                       .description = node->text(QAccessible::Description),
                       .state = node->state(),
                       .actions = {},
                       .dialog = dialog};
  if (QAccessibleActionInterface* actions = node->actionInterface())
    shown.actions = actions->actionNames();
  found.push_back(shown);
  for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), dialog, found);
}

}  // namespace

QString AccessibleNode::describe() const {
  const QString type = iface && iface->object() ? iface->object()->metaObject()->className() : "?";
  return QStringLiteral("%1 role %2 name '%3' actions [%4]")
      .arg(type)
      .arg(int(role))
      .arg(name, actions.join(", "));
}

std::vector<AccessibleNode> showingNodes(QQuickWindow& window) {
  std::vector<AccessibleNode> found;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
  if (root)
    for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), nullptr, found);
  return found;
}

QAccessibleInterface* findNode(QQuickWindow& window, const QString& name, QAccessible::Role role) {
  for (const AccessibleNode& node : showingNodes(window))
    if (node.name == name && (role == QAccessible::NoRole || node.role == role)) return node.iface;
  return nullptr;
}

QAccessibleInterface* findNode(QQuickWindow& window, const QString& name, const QString& action) {
  for (const AccessibleNode& node : showingNodes(window))
    if (node.name == name && node.actions.contains(action)) return node.iface;
  return nullptr;
}

bool doAction(QAccessibleInterface* node, const QString& action) {
  QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
  if (!actions || !actions->actionNames().contains(action)) return false;
  actions->doAction(action);
  return true;
}

}  // namespace kest::test
