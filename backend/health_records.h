// The movement-health score and the flagged body segments of each user.
#pragma once

#include <string>

#include "backend/json.h"

namespace kest::backend {

class HealthRecords {
 public:
  explicit HealthRecords(const Json& fixture) : fixture_(fixture) {}

  // {"movement_health_score": n}; the score may be null for a user without one.
  [[nodiscard]] Json score(const std::string& userId) const;
  [[nodiscard]] Json bodyFlags(const std::string& userId) const;

 private:
  Json fixture_;
};

}  // namespace kest::backend
