// An item as assistive technology sees it, where Qt Quick's own accessible items fall short. It
// speaks with the role, name and description of its `Accessible` properties (give it at least a
// role), reports itself disabled while it is (Qt Quick's items never do), and adds:
//   - `covered`: while true, nothing inside it is in the accessibility tree (neither showing nor
//     operable), as the pages are while a modal dialog is open above them;
//   - `dismissible`: it offers a "Dismiss" action, which emits `dismissRequested` (a dialog's way
//     out that a screen reader announces, whether or not a close button shows); it also takes the
//     focus within its focus scope and emits `dismissRequested` on Escape (a popup holding it
//     needs `focus: true`, so that it has the keyboard while open);
//   - `secondAction`: when not empty, an action of that name, which emits `secondActionRequested`
//     (what a second gesture does, such as a double tap, offered beside the press).
// The actions of its role (Press for a button, Toggle and Press for a check box or radio button)
// are offered when the item has the function Qt Quick calls for them (`accessiblePressAction()`,
// `accessibleToggleAction()`), and run only while it is enabled.
//   AccessibleItem {
//       Accessible.role: Accessible.Dialog
//       Accessible.name: title
//       dismissible: true
//       onDismissRequested: dialog.close()
//   }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace kest::ui {

class AccessibleItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged FINAL)
  Q_PROPERTY(bool dismissible READ dismissible WRITE setDismissible NOTIFY dismissibleChanged FINAL)
  Q_PROPERTY(QString secondAction READ secondAction WRITE setSecondAction NOTIFY secondActionChanged FINAL)

 public:
  // The name of the action that emits dismissRequested.
  static QString dismissAction();

  explicit AccessibleItem(QQuickItem* parent = nullptr);

  [[nodiscard]] bool covered() const { return covered_; }
  void setCovered(bool covered);
  [[nodiscard]] bool dismissible() const { return dismissible_; }
  void setDismissible(bool dismissible);
  [[nodiscard]] QString secondAction() const { return secondAction_; }
  void setSecondAction(const QString& action);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  void coveredChanged();
  void dismissibleChanged();
  void dismissRequested();
  void secondActionChanged();
  void secondActionRequested();

 private:
  bool covered_ = false;
  bool dismissible_ = false;
  QString secondAction_;
};

}  // namespace kest::ui
