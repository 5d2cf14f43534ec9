// What the assessment features get from the backend: the assessment list with the user's
// progress, one assessment, and the submission of answers. Client errors become failure kinds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QCoroTask>

#include "api/assessments_resource.h"
#include "api/kest_api.h"
#include "api/records/assessment.h"
#include "api/records/assessment_list.h"

namespace kest::repositories {

// Each operation turns an ApiClientError into its failure kind (assessments_failures.h) with
// the client error nested; transport errors pass through unchanged.
class AssessmentsRepository {
 public:
  explicit AssessmentsRepository(std::shared_ptr<api::KestApi> api) : api_(std::move(api)) {}

  // GetAssessmentFailure also when the backend has no such assessment (404).
  [[nodiscard]] QCoro::Task<api::Assessment> getAssessment(std::int64_t id) const;
  // Server order; `hasUserData` marks the assessments the user has answered.
  [[nodiscard]] QCoro::Task<std::vector<api::Assessment>> getAssessments(
      const std::string& userId) const;
  // Four requests: the assessments and stored values (as getAssessments, whose failure stays
  // GetAssessmentsFailure), the dimensions, and the stored values again, which decide progress.
  [[nodiscard]] QCoro::Task<std::vector<api::assessments_repository::AssessmentCategory>>
  getAssessmentCategories(const std::string& userId) const;
  [[nodiscard]] QCoro::Task<> submitAssessmentValue(const std::string& userId,
                                                    const api::AssessmentAnswers& answers) const;

  [[nodiscard]] const std::shared_ptr<api::KestApi>& api() const { return api_; }

 private:
  std::shared_ptr<api::KestApi> api_;
};

}  // namespace kest::repositories
