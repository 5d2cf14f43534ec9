#include "module_probe.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <algorithm>

#include "quick_items.h"
#include "ui_driver.h"

namespace kest::bench {

std::string moduleConfiguration(const QString& backend, const std::string& startingPage,
                                const std::string& extra) {
  // `extra` goes in unescaped, as bare members without braces: "reliefId": 1 ends the object as ,
  // "reliefId": 1}.
  return R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
         backend.toStdString() + R"(", "startingPage": ")" + startingPage + '"' +
         (extra.empty() ? "" : ", " + extra) + "}";
}

std::string assessmentListConfiguration(const QString& backend) {
  return moduleConfiguration(backend, "assessments");
}

bool startPageShown(demo::DemoHost& host) {
  if (host.view().navigator().currentRoute() != QStringLiteral("assessments")) return false;
  const QQuickItem* stack = demo::findNamed(host.view().window().contentItem(), "pageStack");
  return stack && stack->property("currentItem").value<QQuickItem*>() != nullptr;
}

bool listLoadedShown(QQuickWindow& window) {
  const auto texts = demo::UiDriver(window).visibleTexts();
  return std::find(texts.begin(), texts.end(), kListLoadedText) != texts.end();
}

bool waitForRest(QQuickWindow& window) {
  constexpr int kRestTimeoutMs = 10'000;
  constexpr int kRestPauseMs = 300;
  if (!demo::UiDriver(window).waitForPagesAtRest(kRestTimeoutMs)) return false;
  QTest::qWait(kRestPauseMs);
  return true;
}

bool followLeadIn(demo::UiDriver& driver, const std::vector<LeadIn>& steps, int timeoutMs) {
  // Stops at the first failed step, so no later tap lands on the wrong page. No steps means
  // success; `timeoutMs` applies to each text anew.
  return std::all_of(steps.begin(), steps.end(), [&](const LeadIn& step) {
    return step.tap.on(driver) &&
           (step.readyText.isEmpty() || driver.waitForText(step.readyText, timeoutMs));
  });
}

}  // namespace kest::bench
