#include "module_probe.h"

#include <QQuickItem>
#include <QStringList>
#include <algorithm>

#include "quick_items.h"
#include "ui_driver.h"

namespace kest::bench {

std::string moduleConfiguration(const QString& backend, const std::string& startingPage,
                                const std::string& extra) {
  return R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
         backend.toStdString() + R"(", "startingPage": ")" + startingPage + '"' +
         (extra.empty() ? "" : ", " + extra) + "}";
}

std::string assessmentListConfiguration(const QString& backend) {
  return moduleConfiguration(backend, "assessments");
}

bool startPageShown(demo::DemoHost& host) {
  if (host.view().navigator().currentRoute() != QStringLiteral("assessments")) return false;
  const QQuickItem* stack = findNamed(host.view().window().contentItem(), "pageStack");
  return stack && stack->property("currentItem").value<QQuickItem*>() != nullptr;
}

bool listLoadedShown(demo::DemoHost& host) {
  const auto texts = demo::UiDriver(host.view().window()).visibleTexts();
  return std::find(texts.begin(), texts.end(), kListLoadedText) != texts.end();
}

QString backendArgument(const QStringList& arguments) {
  const auto at = arguments.indexOf(QStringLiteral("--backend"));
  return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

}  // namespace kest::bench
