/*
 * Answers both health queries by letting forUser pick the user's record from the fixture, then
 * taking one required key from it.
 */
#include "backend/health_records.h"

#include "backend/user_overrides.h"

namespace kest::backend {

Json HealthRecords::score(const std::string& userId) const {
  return {{"movement_health_score", forUser(fixture_, userId).at("movement_health_score")}};
}

Json HealthRecords::bodyFlags(const std::string& userId) const {
  return forUser(fixture_, userId).at("user_body_flags");
}

}  // namespace kest::backend
