/*
 * Fetches assessments through the client, merges in the user's stored answers and maps client
 * errors to the failure kind of each operation. The public methods are not coroutines themselves:
 * they pass the client and arguments to a task and return it. The merging itself is left to
 * withUserData and assessmentCategoriesOf.
 */
#include "repositories/assessments_repository.h"

#include "repositories/assessment_rows.h"
#include "repositories/assessments_failures.h"

namespace kest::repositories {

using api::Assessment;
using api::KestApi;
using api::assessments_repository::AssessmentCategory;

// The coroutines below take the client by shared_ptr, so it outlives a repository that is
// replaced while they wait.
namespace {

QCoro::Task<Assessment> existingAssessment(std::shared_ptr<KestApi> api, std::int64_t id) {
  std::optional<Assessment> assessment = co_await api->assessmentsResource().getAssessment(id);
  // This failure is not an ApiClientError, so translateClientErrors lets it through as it is, with
  // no client error nested inside.
  if (!assessment) throw GetAssessmentFailure();
  co_return std::move(*assessment);
}

// The user id is taken by value so that it lives in the coroutine frame across both waits, even if
// the caller's string is gone by then.
QCoro::Task<std::vector<Assessment>> assessmentsWithUserData(std::shared_ptr<KestApi> api,
                                                             std::string userId) {
  const auto& resource = api->assessmentsResource();
  std::vector<Assessment> assessments = co_await resource.getAssessments();
  // The second request begins only after the first has completed; if either throws, no partial
  // list is returned.
  const auto values = co_await resource.getUserAssessmentsValues(userId);
  co_return withUserData(std::move(assessments), values);
}

QCoro::Task<std::vector<AssessmentCategory>> categoriesOf(std::shared_ptr<KestApi> api,
                                                          std::string userId,
                                                          std::vector<Assessment> assessments) {
  const auto& resource = api->assessmentsResource();
  const auto dimensions = co_await resource.getAssessmenstDimensions();
  const auto values = co_await resource.getUserAssessmentsValues(userId);
  // The assessments arrive already flagged from the earlier fetch; withUserData computes the flags
  // again from the values just read, so these newer values decide.
  co_return assessmentCategoriesOf(withUserData(std::move(assessments), values),
                                   dimensions.assessmentCategories);
}

// Two separately translated stages keep the failure kinds apart: a client error while loading the
// list gives GetAssessmentsFailure, one while loading dimensions or values gives
// GetAssessmentCategoriesFailure. A single wrapper around both would merge them.
QCoro::Task<std::vector<AssessmentCategory>> assessmentCategories(std::shared_ptr<KestApi> api,
                                                                  std::string userId) {
  std::vector<Assessment> assessments =
      co_await translateClientErrors<GetAssessmentsFailure>(assessmentsWithUserData(api, userId));
  co_return co_await translateClientErrors<GetAssessmentCategoriesFailure>(
      categoriesOf(api, userId, std::move(assessments)));
}

}  // namespace

QCoro::Task<Assessment> AssessmentsRepository::getAssessment(std::int64_t id) const {
  return translateClientErrors<GetAssessmentFailure>(existingAssessment(api_, id));
}

QCoro::Task<std::vector<Assessment>> AssessmentsRepository::getAssessments(
    const std::string& userId) const {
  return translateClientErrors<GetAssessmentsFailure>(assessmentsWithUserData(api_, userId));
}

QCoro::Task<std::vector<AssessmentCategory>> AssessmentsRepository::getAssessmentCategories(
    const std::string& userId) const {
  // Not wrapped again, since both stages inside have already translated their client errors.
  return assessmentCategories(api_, userId);
}

QCoro::Task<> AssessmentsRepository::submitAssessmentValue(
    const std::string& userId, const api::AssessmentAnswers& answers) const {
  // There is no result to check or merge, so the resource's own task is wrapped directly.
  return translateClientErrors<SubmitAssessmentValue>(
      api_->assessmentsResource().submitAssessmentValue(answers, userId));
}

}  // namespace kest::repositories
