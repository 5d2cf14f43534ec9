/*
 * Starts assessment requests on the plain client and pairs each with a label for error messages
 * and a reader for the "result" member. The methods are not coroutines: api_ is used during the
 * call itself, and the task they return awaits the response, checks its status and decodes it. The
 * key is copied into the label so that error texts can be redacted later.
 */
#include "api/assessments_resource.h"

#include "api/kest_api.h"
#include "api/plain_response.h"

namespace kest::api {

QCoro::Task<std::vector<Assessment>> AssessmentsResource::getAssessments() const {
  return plain::fetch<std::vector<Assessment>>(api_->get("/api/v1/assessments"),
                                               {"GET /assessments", api_->apiKey()},
                                               json::ValueReader<std::vector<Assessment>>::read);
}

QCoro::Task<std::optional<Assessment>> AssessmentsResource::getAssessment(std::int64_t id) const {
  // Shared by the path and the label: id 42 requests "/api/v1/assessments/42" and is reported as
  // "GET /assessments/42".
  const std::string digits = std::to_string(id);
  return plain::fetchOptional<Assessment>(api_->get("/api/v1/assessments/" + digits),
                                          {"GET /assessments/" + digits, api_->apiKey()},
                                          &Assessment::fromJson);
}

QCoro::Task<AssessmentsDimensions> AssessmentsResource::getAssessmenstDimensions() const {
  return plain::fetch<AssessmentsDimensions>(api_->get("/api/v1/assessments_dimensions"),
                                             {"GET /api/v1/assessments_dimensions", api_->apiKey()},
                                             &AssessmentsDimensions::fromJson);
}

QCoro::Task<std::vector<UserAssessmentValue>> AssessmentsResource::getUserAssessmentsValues(
    const std::string& userId) const {
  return plain::fetch<std::vector<UserAssessmentValue>>(
      api_->get("/api/v1/assessment_values", QueryParameters{{"user_id", userId}}),
      {"GET /api/v1/assessment_values", api_->apiKey()},
      json::ValueReader<std::vector<UserAssessmentValue>>::read);
}

QCoro::Task<> AssessmentsResource::submitAssessmentValue(const AssessmentAnswers& answers,
                                                         const std::string& userId) const {
  Json submission = Json::object();
  submission["user_id"] = userId;
  submission["assessment_values"] = answers;
  // The endpoint is sent a list, so the single submission is wrapped in an array of one element.
  const Json body = Json::array({submission});
  return plain::send(api_->post("/api/v1/assessment_values", plain::bodyText(body)),
                     {"POST /api/v1/assessment_values", api_->apiKey()});
}

}  // namespace kest::api
