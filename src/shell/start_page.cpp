/*
 * Maps the configured start value to a route and its arguments, handling the two starts that need
 * an id before the plain ones.
 */
#include "shell/start_page.h"

#include <set>

namespace kest::shell {

StartPage startPageFor(const module::ModuleKeys& keys) {
  const std::string& start = keys.startingPage;
  if (start == "assessment") {
    if (!keys.assessmentId) return {"empty-keys", {}};
    return {"assessment", {{"assessmentId", QVariant::fromValue(*keys.assessmentId)}}};
  }
  if (start == "relief") {
    if (!keys.reliefId) return {"empty-keys", {}};
    return {"relief", {{"reliefId", QVariant::fromValue(*keys.reliefId)}}};
  }
  // These values double as route names, so each must be registered in registerRoutes under the
  // same spelling.
  static const std::set<std::string> plainStarts = {"assessments", "prescriptions", "workout",
                                                    "minis", "movement-health-dashboard"};
  if (plainStarts.count(start)) return {QString::fromStdString(start), {}};
  return {"directory", {}};
}

}  // namespace kest::shell
