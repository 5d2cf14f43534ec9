// The workout side of the fixtures: equipment, template attributes, the exercise library and the
// ready-made templates with the blocks each one generates.
#pragma once

#include <string>
#include <vector>

#include "backend/json.h"

namespace kest::backend {

class WorkoutCatalog {
 public:
  explicit WorkoutCatalog(const Json& fixture);

  [[nodiscard]] const Json& equipment() const { return fixture_.at("equipment"); }
  [[nodiscard]] const Json& attributes() const { return fixture_.at("attributes"); }
  [[nodiscard]] long long partnerId() const { return fixture_.at("partner_id").get<long long>(); }

  // The templates as the list endpoint sends them, in fixture order; with tags, only those that
  // carry at least one of them.
  [[nodiscard]] Json templateList(const std::vector<std::string>& tags) const;

  // Fixture templates, with their "blocks".
  [[nodiscard]] const Json& templates() const { return fixture_.at("templates"); }
  // Throws a 404 ApiError for an unknown id.
  [[nodiscard]] const Json& workoutTemplate(long long id) const;

  [[nodiscard]] const Json& exercise(long long id) const;
  [[nodiscard]] std::string equipmentLabel(long long id) const;

 private:
  Json fixture_;
};

}  // namespace kest::backend
