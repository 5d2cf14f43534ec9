/*
 * Requests one prescribed exercise or a user's exercises by body segment, and leaves status checks
 * and decoding to the shared plain functions. Both methods start the request at once and return
 * the task that finishes it.
 */
#include "api/prescriptions_resource.h"

#include "api/kest_api.h"
#include "api/plain_response.h"

namespace kest::api {

using prescription::BodySegmentExercise;
using prescription::PrescribedExercise;

QCoro::Task<std::optional<PrescribedExercise>> PrescriptionsResource::getPrescribedExercise(
    std::int64_t id) const {
  // Id 7 gives "/api/v1/partner_exercises/7", which also appears in the error label.
  const std::string path = "/api/v1/partner_exercises/" + std::to_string(id);
  return plain::fetchOptional<PrescribedExercise>(api_->get(path), {"GET " + path, api_->apiKey()},
                                                  &PrescribedExercise::fromJson);
}

QCoro::Task<std::vector<BodySegmentExercise>> PrescriptionsResource::getBodySegmentExercises(
    const std::string& userId) const {
  return plain::fetch<std::vector<BodySegmentExercise>>(
      api_->get("/api/v1/body_segments/body_segment_exercises",
                QueryParameters{{"user_id", userId}, {"exclude_all_equipment", "true"}}),
      {"GET /body_segments/body_segment_exercises", api_->apiKey()},
      json::ValueReader<std::vector<BodySegmentExercise>>::read);
}

}  // namespace kest::api
