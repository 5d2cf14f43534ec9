// Small steps the window benchmarks share: finding a named item, waiting for a condition while
// the event loop runs, and waiting for a page stack to come to rest.
#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>

namespace kest::bench {

// Every item under `root` (itself included) whose objectName starts with `prefix`.
[[nodiscard]] QList<QQuickItem*> findAllNamed(QQuickItem* root, const QString& prefix);
// Runs the event loop until `condition` holds; false after `timeoutMs`.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
// Waits until the StackView `stack` has no transition running, then lets the window draw and
// animations started by the page end (the same pause for the baseline and the module).
bool waitForRest(QQuickItem& stack);

}  // namespace kest::bench
