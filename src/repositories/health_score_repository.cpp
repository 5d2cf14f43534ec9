/*
 * Sends the two health-score queries through the shared envelope helper, each with the user id as
 * its only parameter and a reader for the expected result. The container is handed over at each
 * call instead of a stored client.
 */
#include "repositories/health_score_repository.h"

#include "api/enveloped_request.h"

namespace kest::repositories {

using api::envelope::Request;
using api::health_score::UserBodyFlag;

namespace {

// "result" is an object whose "movement_health_score" is an integer; absent or null means 0.
std::int64_t readScore(const api::Json& result) {
  // Checked before the lookup, so that the default of 0 stands for a missing score and not for a
  // result of another shape.
  api::json::expectObject(result);
  return api::json::withDefault<std::int64_t>(result, "movement_health_score", 0);
}

}  // namespace

QCoro::Task<std::int64_t> HealthScoreRepository::getUserHealthScore(
    const std::string& userId) const {
  return api::envelope::get<std::int64_t>(
      *container_,
      Request{"/api/v1/movement_health/score", {{"user_id", userId}}, "getUserHealthScore"},
      readScore);
}

QCoro::Task<std::vector<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(
    const std::string& userId) const {
  return api::envelope::get<std::vector<UserBodyFlag>>(
      *container_,
      Request{"/api/v1/body_segments/user_body_flags", {{"user_id", userId}}, "getUserBodyFlags"},
      api::json::ValueReader<std::vector<UserBodyFlag>>::read);
}

}  // namespace kest::repositories
