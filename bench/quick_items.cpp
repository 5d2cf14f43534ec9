#include "quick_items.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace kest::bench {
namespace {

constexpr int kRestTimeoutMs = 10'000;
constexpr int kRestPauseMs = 300;

}  // namespace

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

bool waitForRest(QQuickItem& stack) {
  // The module's stack also tells whether its top page is still being made; the baseline's
  // StackView has no such property (an absent property reads false).
  const auto atRest = [&stack] {
    return !stack.property("busy").toBool() && !stack.property("pageLoading").toBool();
  };
  if (!waitUntil(atRest, kRestTimeoutMs))
    return false;
  QTest::qWait(kRestPauseMs);
  return true;
}

}  // namespace kest::bench
