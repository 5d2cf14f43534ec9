/*
 * Finds Qt Quick items by object name, checks the text they show, and waits while the event loop
 * keeps running. namedTextShown filters what findAllNamed collects. It looks only once; waiting is
 * waitUntil's part.
 */
#include "quick_items.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace kest::bench {

QList<QQuickItem*> findAllNamed(QQuickItem* root, const QString& prefix) {
  QList<QQuickItem*> found;
  if (!root) return found;
  if (root->objectName().startsWith(prefix)) found << root;
  for (QQuickItem* child : root->childItems()) found << findAllNamed(child, prefix);
  return found;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // timeout of 0.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(5);
  }
  return true;
}

bool namedTextShown(QQuickItem* root, const QString& name, const QString& text) {
  const QRectF bounds(0, 0, root->width(), root->height());
  const QList<QQuickItem*> items = findAllNamed(root, name);
  return std::any_of(items.begin(), items.end(), [&](const QQuickItem* item) {
    // The search matches prefixes, so workout-40 would also find workout-401; comparing the whole
    // name drops it.
    return item->objectName() == name && item->isVisible() &&
           item->property("text").toString() == text &&
           item->mapRectToItem(root, item->boundingRect()).intersects(bounds);
  });
}

void grabLater(QQuickWindow& window, const QString& path, std::function<void()> then) {
  constexpr int kPicturesMs = 2'000;
  // The window is the timer's context: if it is destroyed first, the callback does not run.
  QTimer::singleShot(kPicturesMs, &window, [&window, path, then = std::move(then)] {
    if (!window.grabWindow().save(path)) std::printf("error cannot write %s\n", qPrintable(path));
    then();
  });
}

}  // namespace kest::bench
