#include "ui/flickable_scroller.h"

#include <QQuickWindow>

#include <algorithm>

namespace kest::ui {

void FlickableScroller::setFlickable(QQuickItem* flickable) {
  if (flickable == flickable_) return;
  disconnect(windowChange_);
  flickable_ = flickable;
  if (flickable_)
    windowChange_ =
        connect(flickable_, &QQuickItem::windowChanged, this, &FlickableScroller::watchWindow);
  watchWindow(flickable_ ? flickable_->window() : nullptr);
  emit flickableChanged();
}

double FlickableScroller::contentY() const {
  return flickable_->property("contentY").toDouble();
}

void FlickableScroller::scrollBy(double share) {
  if (flickable_) scrollTo(contentY() + share * flickable_->height());
}

void FlickableScroller::scrollTo(double y) {
  if (!flickable_) return;
  const double first = flickable_->property("originY").toDouble();
  const double last = std::max(
      first, first + flickable_->property("contentHeight").toDouble() - flickable_->height());
  flickable_->setProperty("contentY", std::clamp(y, first, last));
}

void FlickableScroller::reveal(QQuickItem* item) {
  if (!flickable_ || !item) return;
  const QRectF rect = item->mapRectToItem(flickable_, QRectF(0, 0, item->width(), item->height()));
  if (rect.bottom() > flickable_->height())
    scrollTo(contentY() + rect.bottom() - flickable_->height());
  else if (rect.top() < 0)
    scrollTo(contentY() + rect.top());
}

void FlickableScroller::watchWindow(QQuickWindow* window) {
  disconnect(focusChange_);
  if (window)
    focusChange_ = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                           &FlickableScroller::focusMoved);
}

void FlickableScroller::focusMoved() {
  QQuickWindow* window = flickable_ ? flickable_->window() : nullptr;
  QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
  if (focused && flickable_->isAncestorOf(focused)) reveal(focused);
}

}  // namespace kest::ui
