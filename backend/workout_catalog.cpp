/*
 * Answers lookups in the workout fixture, which the catalog holds as its own member. Lookups by id
 * scan a fixture list from the front, and the references handed out point into that member, so
 * they must not outlive the catalog. What a failed lookup does depends on the method: an API
 * error, a logic error or an empty string.
 */
#include "backend/workout_catalog.h"

#include <algorithm>

#include "backend/api_error.h"

namespace kest::backend {
namespace {

const Json* findById(const Json& list, long long id) {
  for (const Json& element : list) {
    if (element.at("id").get<long long>() == id) return &element;
  }
  return nullptr;
}

bool hasAnyTag(const Json& workoutTemplate, const std::vector<std::string>& tags) {
  const Json& own = workoutTemplate.value("tags", Json::array());
  return std::any_of(own.begin(), own.end(), [&tags](const Json& tag) {
    return std::find(tags.begin(), tags.end(), tag.get<std::string>()) != tags.end();
  });
}

}  // namespace

WorkoutCatalog::WorkoutCatalog(const Json& fixture) : fixture_(fixture) {}

Json WorkoutCatalog::templateList(const std::vector<std::string>& tags) const {
  Json list = Json::array();
  for (const Json& workoutTemplate : templates()) {
    if (!tags.empty() && !hasAnyTag(workoutTemplate, tags)) continue;
    Json listed = workoutTemplate;
    // Erased from the copy; the fixture's template keeps the blocks that workouts are built from.
    listed.erase("blocks");
    list.push_back(std::move(listed));
  }
  return list;
}

const Json& WorkoutCatalog::workoutTemplate(long long id) const {
  const Json* found = findById(templates(), id);
  if (found == nullptr) {
    throw ApiError::notFound("Workout template " + std::to_string(id) + " not found");
  }
  return *found;
}

const Json& WorkoutCatalog::exercise(long long id) const {
  const Json* found = findById(fixture_.at("exercises"), id);
  // Unlike a template id, this one comes from a template in the fixture, so a miss is not reported
  // as a 404.
  if (found == nullptr) throw std::logic_error("unknown exercise " + std::to_string(id));
  return *found;
}

std::string WorkoutCatalog::equipmentLabel(long long id) const {
  const Json* found = findById(equipment(), id);
  return found != nullptr ? found->at("label").get<std::string>() : std::string();
}

}  // namespace kest::backend
