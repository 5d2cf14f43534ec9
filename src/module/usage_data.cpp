/*
 * Copies, serialises, prints and hashes the usage counters. toJson is the dump of toMap, so a
 * change to the map's keys or order changes the JSON text too.
 */
#include "module/usage_data.h"

#include <functional>

namespace kest::module {

UsageData UsageData::copyWith(const Changes& changes) const {
  UsageData next;
  // An absent change keeps the present counter; a change that holds 0 is still a value and resets
  // the counter to 0.
  next.assessmentsStarted = changes.assessmentsStarted.value_or(assessmentsStarted);
  next.assessmentsSubmitted = changes.assessmentsSubmitted.value_or(assessmentsSubmitted);
  next.workoutsStarted = changes.workoutsStarted.value_or(workoutsStarted);
  next.workoutsCompleted = changes.workoutsCompleted.value_or(workoutsCompleted);
  return next;
}

nlohmann::ordered_json UsageData::toMap() const {
  // ordered_json keeps insertion order, so the assignments below fix the order of the keys in the
  // output.
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  map["assessmentsStarted"] = assessmentsStarted;
  map["assessmentsSubmitted"] = assessmentsSubmitted;
  map["exercisesViewed"] = 0;
  map["workoutsStarted"] = workoutsStarted;
  map["workoutsCompleted"] = workoutsCompleted;
  return map;
}

std::string UsageData::toJson() const {
  return toMap().dump();
}

std::string UsageData::toString() const {
  return "UsageData(assessmentsStarted: " + std::to_string(assessmentsStarted) +
         ", assessmentsSubmitted: " + std::to_string(assessmentsSubmitted) +
         ", exercisesViewed: 0, workoutsStarted: " + std::to_string(workoutsStarted) +
         ", workoutsCompleted: " + std::to_string(workoutsCompleted) + ")";
}

}  // namespace kest::module

// Leaves out exercisesViewed as operator== does, so equal values hash alike. XOR ignores position:
// counters 1, 2, 0, 0 and 2, 1, 0, 0 share a hash, and only operator== tells them apart.
std::size_t std::hash<kest::module::UsageData>::operator()(const kest::module::UsageData& d) const {
  const std::hash<int> h;
  return h(d.assessmentsStarted) ^ h(d.assessmentsSubmitted) ^ h(d.workoutsStarted) ^
         h(d.workoutsCompleted);
}
