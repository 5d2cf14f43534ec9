/*
 * Fills the context's route table, pairing route names with QML pages in the application's
 * resources. startPageFor returns some of these names as plain strings, so a name changed here
 * must change there too.
 */
#include "shell/routes.h"

namespace kest::shell {

// The helper adds the resource root: "Relief/qml/ReliefPage.qml" becomes
// "qrc:/Kest/Relief/qml/ReliefPage.qml".
void registerRoutes(ui::ModuleContext& context) {
  const auto page = [](const char* path) { return QUrl(QStringLiteral("qrc:/Kest/") + path); };
  // Pages that need an id, or state set up before them, are not standalone (the last argument).
  context.addRoute("directory", page("Directory/qml/DirectoryPage.qml"));
  context.addRoute("movement-health-dashboard", page("Dashboard/qml/HealthDashboardPage.qml"));
  // startPageFor leads here when an assessment or relief start comes without its id.
  context.addRoute("empty-keys", page("Shell/ErrorEmptyKeysPage.qml"));
  context.addRoute("health-score", page("HealthScore/qml/HealthScorePage.qml"));
  context.addRoute("assessments", page("Assessments/qml/AssessmentsPage.qml"));
  // As a start page this receives an assessmentId argument from startPageFor; the relief route
  // gets a reliefId in the same way.
  context.addRoute("assessment", page("Assessments/qml/AssessmentPage.qml"), false);
  context.addRoute("assessment-series", page("Assessments/qml/AssessmentSeriesPage.qml"), false);
  context.addRoute("prescriptions", page("Prescriptions/qml/PrescriptionsPage.qml"));
  context.addRoute("prescription", page("Prescriptions/qml/PrescriptionPage.qml"), false);
  context.addRoute("relief", page("Relief/qml/ReliefPage.qml"), false);
  context.addRoute("relief-flow", page("Relief/qml/ReliefFlowPage.qml"), false);
  context.addRoute("workout", page("Workouts/qml/SessionBuilderPage.qml"));
  context.addRoute("buildr-session-loading", page("Workouts/qml/SessionLoadingPage.qml"));
  // Show and run the workout the loading page had built.
  context.addRoute("buildr-session-overview", page("Workouts/qml/SessionDetailsPage.qml"), false);
  context.addRoute("workout-session-screen", page("Workouts/qml/SessionExercisesPage.qml"), false);
  context.addRoute("minis", page("Workouts/qml/SessionsPage.qml"));
}

}  // namespace kest::shell
