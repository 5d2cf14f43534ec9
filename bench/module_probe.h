// The module as the start-up and memory benchmarks open it: the demo host configured to start on
// the assessment list against the demo backend at `backend`, and how to tell what it shows.
#pragma once

#include <QQuickWindow>
#include <QString>
#include <string>
#include <vector>

#include "demo_host.h"
#include "quick_items.h"
#include "ui_driver.h"

namespace kest::bench {

// The demo user against `backend`, starting on `startingPage`; `extra` is more members of the
// configuration object (`"key": value, ...`), or empty.
[[nodiscard]] std::string moduleConfiguration(const QString& backend,
                                              const std::string& startingPage,
                                              const std::string& extra = {});
[[nodiscard]] std::string assessmentListConfiguration(const QString& backend);
// The start page is on the stack, completely made, and in the page stack's view.
[[nodiscard]] bool startPageShown(demo::DemoHost& host);
[[nodiscard]] bool listLoadedShown(QQuickWindow& window);
// Waits until the window's page stack (objectName "pageStack") is at rest, then lets the window
// draw and animations started by the page end (the same pause for the baseline and the module).
bool waitForRest(QQuickWindow& window);

// A control tapped by its shown text or by its objectName.
struct Tap {
  QString text;
  QString object;

  bool on(demo::UiDriver& driver) const {
    return object.isEmpty() ? driver.tapText(text) : driver.tapObject(object);
  }
  [[nodiscard]] QString name() const { return object.isEmpty() ? '"' + text + '"' : object; }
};

// A step that brings the host from one page to the next.
struct LeadIn {
  Tap tap;
  QString readyText;  // shown once the page reached is ready; empty: nothing awaited
};

// Takes each step in turn, waiting at most `timeoutMs` for each page's text; false when one fails.
bool followLeadIn(demo::UiDriver& driver, const std::vector<LeadIn>& steps, int timeoutMs);

}  // namespace kest::bench
