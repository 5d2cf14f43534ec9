// Small steps the window benchmarks share: finding named items and waiting for a condition while
// the event loop runs.
#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>

namespace kest::bench {

// Every item under `root` (itself included) whose objectName starts with `prefix`.
[[nodiscard]] QList<QQuickItem*> findAllNamed(QQuickItem* root, const QString& prefix);
// Runs the event loop until `condition` holds; false after `timeoutMs`.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

}  // namespace kest::bench
