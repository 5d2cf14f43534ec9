#include "shell/routes.h"

namespace kest::shell {

void registerRoutes(ui::ModuleContext& context) {
  const auto page = [](const char* path) { return QUrl(QStringLiteral("qrc:/Kest/") + path); };
  context.addRoute("directory", page("Directory/qml/DirectoryPage.qml"));
  context.addRoute("movement-health-dashboard", page("Dashboard/qml/HealthDashboardPage.qml"));
  context.addRoute("empty-keys", page("Shell/ErrorEmptyKeysPage.qml"));
  context.addRoute("health-score", page("HealthScore/qml/HealthScorePage.qml"));
}

}  // namespace kest::shell
