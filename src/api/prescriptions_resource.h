// The prescription requests of the plain client: one prescribed exercise, and the user's
// exercises grouped by body segment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "api/records/prescription_records.h"

namespace kest::api {

class KestApi;

// Failures are ApiClientErrors (see plain_response.h) or transport errors.
class PrescriptionsResource {
 public:
  explicit PrescriptionsResource(const KestApi& api) : api_(&api) {}

  // Nothing when the backend answers 404.
  [[nodiscard]] QCoro::Task<std::optional<prescription::PrescribedExercise>> getPrescribedExercise(
      std::int64_t id) const;
  // In the backend's order; a 404 is an ordinary error status here.
  [[nodiscard]] QCoro::Task<std::vector<prescription::BodySegmentExercise>> getBodySegmentExercises(
      const std::string& userId) const;

 private:
  const KestApi* api_;
};

}  // namespace kest::api
