#include "shell/routes.h"

namespace kest::shell {

void registerRoutes(ui::ModuleContext& context) {
  const auto page = [](const char* path) { return QUrl(QStringLiteral("qrc:/Kest/") + path); };
  context.addRoute("directory", page("Directory/qml/DirectoryPage.qml"));
  context.addRoute("movement-health-dashboard", page("Dashboard/qml/HealthDashboardPage.qml"));
  context.addRoute("empty-keys", page("Shell/ErrorEmptyKeysPage.qml"));
  context.addRoute("health-score", page("HealthScore/qml/HealthScorePage.qml"));
  context.addRoute("assessments", page("Assessments/qml/AssessmentsPage.qml"));
  context.addRoute("assessment", page("Assessments/qml/AssessmentPage.qml"), true);
  context.addRoute("assessment-series", page("Assessments/qml/AssessmentSeriesPage.qml"), true);
  context.addRoute("prescriptions", page("Prescriptions/qml/PrescriptionsPage.qml"));
  context.addRoute("prescription", page("Prescriptions/qml/PrescriptionPage.qml"), true);
  context.addRoute("relief", page("Relief/qml/ReliefPage.qml"), true);
  context.addRoute("relief-flow", page("Relief/qml/ReliefFlowPage.qml"), true);
  context.addRoute("workout", page("Workouts/qml/SessionBuilderPage.qml"));
  context.addRoute("buildr-session-loading", page("Workouts/qml/SessionLoadingPage.qml"));
  context.addRoute("buildr-session-overview", page("Workouts/qml/SessionDetailsPage.qml"));
  context.addRoute("workout-session-screen", page("Workouts/qml/SessionExercisesPage.qml"));
  context.addRoute("minis", page("Workouts/qml/SessionsPage.qml"));
}

}  // namespace kest::shell
