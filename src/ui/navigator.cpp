#include "ui/navigator.h"

#include <algorithm>

namespace kest::ui {

Navigator::Navigator(std::function<void()> exit, QObject* parent)
    : QObject(parent), exit_(std::move(exit)) {}

QString Navigator::currentRoute() const {
  return pages_.empty() ? QString() : pages_.back().route;
}

void Navigator::push(const QString& route, const QVariantMap& arguments) {
  pages_.push_back({route, arguments});
  emit pushed(route, arguments);
  emit depthChanged();
}

void Navigator::replaceTop(const QString& route, const QVariantMap& arguments) {
  if (pages_.empty()) return push(route, arguments);
  pages_.back() = {route, arguments};
  emit replaced(route, arguments);
  // The depth is unchanged here, but currentRoute is notified through the same signal.
  emit depthChanged();
}

void Navigator::pop() {
  if (!canPop()) return;
  pages_.pop_back();
  emit popped(1);
  emit depthChanged();
}

// On the stack A, B, C, popUntil("A") counts to 2 and emits popped(2) once; a route not on the
// stack gives the same result, since the first page is kept.
void Navigator::popUntil(const QString& route) {
  int count = 0;
  while (pages_.size() - count > 1 && pages_[pages_.size() - 1 - count].route != route) ++count;
  if (count == 0) return;
  pages_.resize(pages_.size() - count);
  emit popped(count);
  emit depthChanged();
}

void Navigator::reset(const QString& route, const QVariantMap& arguments) {
  // Dialogs belong to the pages being discarded.
  for (auto& dialog : openDialogs()) QMetaObject::invokeMethod(dialog, "close");
  dialogs_.clear();
  emit dialogsChanged();
  pages_.assign(1, {route, arguments});
  emit resetTo(route, arguments);
  emit depthChanged();
}

void Navigator::goBackOrExit() {
  if (canPop())
    pop();
  else
    exit();
}

void Navigator::exit() {
  if (exit_) exit_();
}

void Navigator::back() {
  const auto dialogs = openDialogs();
  if (!dialogs.empty()) {
    // The dialog still counts as open until it calls dialogClosed() or is destroyed.
    QMetaObject::invokeMethod(dialogs.back(), "close");
    return;
  }
  goBackOrExit();
}

void Navigator::dialogOpened(QObject* dialog) {
  if (!dialog) return;
  dialogs_.emplace_back(dialog);
  // A dialog destroyed while open (its page went) is closed as far as the pages are concerned.
  connect(dialog, &QObject::destroyed, this, &Navigator::forgetDestroyedDialogs,
          Qt::UniqueConnection);
  emit dialogsChanged();
}

void Navigator::dialogClosed(QObject* dialog) {
  if (std::erase_if(dialogs_, [dialog](const QPointer<QObject>& d) { return !d || d == dialog; }))
    emit dialogsChanged();
}

void Navigator::forgetDestroyedDialogs() { dialogClosed(nullptr); }

std::vector<QObject*> Navigator::openDialogs() const {
  std::vector<QObject*> open;
  for (const auto& dialog : dialogs_)
    if (dialog) open.push_back(dialog.data());
  return open;
}

}  // namespace kest::ui
