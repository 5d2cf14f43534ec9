#include "quick_items.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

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
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(5);
  }
  return true;
}

}  // namespace kest::bench
