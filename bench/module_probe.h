// The module as the start-up and memory benchmarks open it: the demo host configured to start on
// the assessment list against the demo backend at `backend`, and how to tell what it shows.
#pragma once

#include <QQuickWindow>
#include <QString>
#include <string>

#include "demo_host.h"

namespace kest::bench {

// A text of the assessment list that only shows once its data has arrived.
inline const QString kListLoadedText = QStringLiteral("Quick Checks");

// The demo user against `backend`, starting on `startingPage`; `extra` is more members of the
// configuration object (`"key": value, ...`), or empty.
[[nodiscard]] std::string moduleConfiguration(const QString& backend, const std::string& startingPage,
                                              const std::string& extra = {});
[[nodiscard]] std::string assessmentListConfiguration(const QString& backend);
// The start page is on the stack, completely made, and in the page stack's view.
[[nodiscard]] bool startPageShown(demo::DemoHost& host);
[[nodiscard]] bool listLoadedShown(demo::DemoHost& host);
// Waits until the window's page stack (objectName "pageStack") is at rest, then lets the window
// draw and animations started by the page end (the same pause for the baseline and the module).
bool waitForRest(QQuickWindow& window);

}  // namespace kest::bench
