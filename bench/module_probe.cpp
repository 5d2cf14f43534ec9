#include "module_probe.h"

#include <QQuickItem>
#include <QStringList>
#include <algorithm>

#include "ui_driver.h"

namespace kest::bench {
namespace {

const QQuickItem* findByName(const QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (const QQuickItem* child : item->childItems())
    if (const QQuickItem* found = findByName(child, name)) return found;
  return nullptr;
}

}  // namespace

std::string assessmentListConfiguration(const QString& backend) {
  return R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
         backend.toStdString() + R"(", "startingPage": "assessments"})";
}

bool startPageShown(demo::DemoHost& host) {
  if (host.view().navigator().currentRoute() != QStringLiteral("assessments")) return false;
  const QQuickItem* stack = findByName(host.view().window().contentItem(), "pageStack");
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
