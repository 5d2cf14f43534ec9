// The assessment requests of the plain client, each turned into records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "api/records/assessment.h"
#include "api/records/assessments_dimensions.h"
#include "api/records/user_assessment_value.h"

namespace kest::api {

class KestApi;

// The answers of one submission: assessment id in decimal -> the answer text, or for a
// bilateral assessment an object with "left_value" and "right_value".
using AssessmentAnswers = Json;

// Failures are ApiClientErrors (see plain_response.h) or transport errors.
class AssessmentsResource {
 public:
  explicit AssessmentsResource(const KestApi& api) : api_(&api) {}

  [[nodiscard]] QCoro::Task<std::vector<Assessment>> getAssessments() const;
  // Nothing when the backend answers 404.
  [[nodiscard]] QCoro::Task<std::optional<Assessment>> getAssessment(std::int64_t id) const;
  [[nodiscard]] QCoro::Task<AssessmentsDimensions> getAssessmenstDimensions() const;
  [[nodiscard]] QCoro::Task<std::vector<UserAssessmentValue>> getUserAssessmentsValues(
      const std::string& userId) const;
  // Posts [{"user_id": userId, "assessment_values": answers}]; only status 200 succeeds.
  [[nodiscard]] QCoro::Task<> submitAssessmentValue(const AssessmentAnswers& answers,
                                                    const std::string& userId) const;

 private:
  const KestApi* api_;
};

}  // namespace kest::api
