/*
 * Joins two fixture lists: segments hold exercise ids, and bodySegmentExercises replaces them with
 * the full records that exercise finds.
 */
#include "backend/prescription_catalog.h"

#include <algorithm>
#include <string>

#include "backend/api_error.h"
#include "backend/user_overrides.h"

namespace kest::backend {

PrescriptionCatalog::PrescriptionCatalog(const Json& fixture)
    : exercises_(fixture.at("partner_exercises")), segments_(fixture.at("body_segments")) {}

// Linear search by id. The reference points into this catalog's own list, so it is valid only
// while the catalog lives.
const Json& PrescriptionCatalog::exercise(long long id) const {
  const auto found = std::find_if(exercises_.begin(), exercises_.end(), [id](const Json& e) {
    return e.at("id").get<long long>() == id;
  });
  if (found == exercises_.end()) {
    throw ApiError::notFound("Prescribed exercise " + std::to_string(id) + " not found");
  }
  return *found;
}

Json PrescriptionCatalog::bodySegmentExercises(const std::string& userId) const {
  Json list = Json::array();
  for (const Json& segment : forUser(segments_, userId)) {
    Json prescribed = Json::array();
    for (const Json& id : segment.at("exercise_ids")) {
      // Copies the whole record in the order of the ids. One id without an exercise throws the 404
      // and fails the whole list, so the fixture's ids must all resolve.
      prescribed.push_back(exercise(id.get<long long>()));
    }
    list.push_back({{"body_segment_id", segment.at("body_segment_id")},
                    {"status", segment.at("status")},
                    {"label", segment.at("label")},
                    {"prescribed_execises", std::move(prescribed)}});
  }
  return list;
}

}  // namespace kest::backend
