// What the prescription features get from the backend: one prescribed exercise, and the body
// segments that have something prescribed. Client errors become failure kinds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QCoroTask>

#include "api/kest_api.h"
#include "api/records/prescription_records.h"

namespace kest::repositories {

// Each operation turns an ApiClientError into its failure kind (prescriptions_failures.h) with
// the client error nested; transport errors pass through unchanged.
class PrescriptionsRepository {
 public:
  explicit PrescriptionsRepository(std::shared_ptr<api::KestApi> api) : api_(std::move(api)) {}

  // GetPrescribedExerciseFailure also when the backend has no such exercise (404).
  [[nodiscard]] QCoro::Task<api::prescription::PrescribedExercise> getPrescribedExercise(
      std::int64_t id) const;
  // Only the segments with at least one exercise, in the backend's order (never sorted).
  [[nodiscard]] QCoro::Task<std::vector<api::prescription::BodySegmentExercise>>
  getBodySegmentExercises(const std::string& userId) const;

  [[nodiscard]] const std::shared_ptr<api::KestApi>& api() const { return api_; }

 private:
  std::shared_ptr<api::KestApi> api_;
};

}  // namespace kest::repositories
