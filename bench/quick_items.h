// Small steps the window benchmarks share: finding named items and shown texts, waiting for a
// condition while the event loop runs, and writing a window to a picture file.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <functional>

namespace kest::bench {

// A text of the assessment list (a category heading) that only shows once its data has arrived.
inline const QString kListLoadedText = QStringLiteral("Quick Checks");

// Every item under `root` (itself included) whose objectName starts with `prefix`.
[[nodiscard]] QList<QQuickItem*> findAllNamed(QQuickItem* root, const QString& prefix);
// Runs the event loop until `condition` holds; false after `timeoutMs`.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
// Whether an item under `root` named `name` shows `text` (its "text" property): visible and at
// least partly within `root`.
[[nodiscard]] bool namedTextShown(QQuickItem* root, const QString& name, const QString& text);
// Writes the window to `path` a while from now (long enough for pictures on loopback to arrive and
// show), then calls `then`.
void grabLater(QQuickWindow& window, const QString& path, std::function<void()> then);

}  // namespace kest::bench
