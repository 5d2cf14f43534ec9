// The prescribed exercises and, per user, the body segments they are prescribed for.
#pragma once

#include <string>

#include "backend/json.h"

namespace kest::backend {

class PrescriptionCatalog {
 public:
  explicit PrescriptionCatalog(const Json& fixture);

  // Throws a 404 ApiError for an unknown id.
  [[nodiscard]] const Json& exercise(long long id) const;
  // The user's body segments, each with its prescribed exercises under "prescribed_execises"
  // (spelled so on the wire). Segments with nothing prescribed are sent too.
  [[nodiscard]] Json bodySegmentExercises(const std::string& userId) const;

 private:
  Json exercises_;
  Json segments_;
};

}  // namespace kest::backend
