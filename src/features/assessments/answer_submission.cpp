/*
 * Sends a set of answers for the configured user and, as a separate step for the caller after a
 * true result, refreshes the list and the submission count.
 */
#include "features/assessments/answer_submission.h"

#include "features/assessments/assessments_holders.h"
#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"

namespace kest::features::assessments {

QCoro::Task<bool> sendAnswers(state::Ref ref, api::AssessmentAnswers answers) {
  try {
    // Read before waiting; afterwards only locals are touched (the page may have closed).
    const std::string userId = ref.read(module::moduleKeysManagerProvider).userId;
    const auto repository = ref.read(repositories::assessmentsRepositoryProvider);
    co_await repository->submitAssessmentValue(userId, answers);
    co_return true;
  } catch (...) {
    // Covers the provider reads as well as the awaited call, so a failure in either gives false.
    co_return false;
  }
}

void recordSubmission(const QPointer<state::Container>& container) {
  if (!container) return;
  container->invalidate(assessmentsProvider);
  container->controller(module::usageDataManagerProvider)->incrementAssessmentsSubmitted();
}

}  // namespace kest::features::assessments
