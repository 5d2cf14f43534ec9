// Generates workouts: a template's blocks expanded into full exercise records, either for a
// chosen template or for the template that best fits the session builder's answers.
#pragma once

#include "backend/json.h"
#include "backend/query.h"
#include "backend/workout_catalog.h"

namespace kest::backend {

class WorkoutBuilder {
 public:
  explicit WorkoutBuilder(const WorkoutCatalog& catalog) : catalog_(catalog) {}

  // Throws a 404 ApiError for an unknown template.
  Json fromTemplate(long long templateId);

  // Answers of the session builder: "duration" (minutes), "modality", "area_of_body" and one
  // "available_equipment[<id>]" per piece of equipment. Only templates whose equipment is all
  // available, of the asked modality, for the asked area (or the full body, or no area) are
  // candidates; the asked area beats the others, then the closest duration wins. No candidate is
  // a 404 ApiError, malformed answers a 400.
  Json fromAttributes(const Query& answers);

 private:
  Json build(const Json& workoutTemplate);

  const WorkoutCatalog& catalog_;
  long long nextWorkoutId_ = 9001;
};

}  // namespace kest::backend
