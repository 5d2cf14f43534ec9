/*
 * Connects the repository and the list rules to the holders pages watch. The list depends on the
 * user id; the counter and the next-assessment lookup watch that list and are worked out again
 * when it changes, without requests of their own for derived values. Single assessments load
 * separately, by id.
 */
#include "features/assessments/assessments_holders.h"

#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"

namespace kest::features::assessments {
namespace {

using Categories = std::vector<AssessmentCategory>;

QCoro::Task<Categories> loadCategories(state::Ref ref) {
  // The selection narrows the dependency to the user id; other changes to the module keys do not
  // run this again.
  const std::string userId = ref.watch(module::moduleKeysManagerProvider.select(
      [](const module::ModuleKeys& keys) { return keys.userId; }));
  // Read rather than watched, so a replaced repository does not by itself cause a reload.
  const auto repository = ref.read(repositories::assessmentsRepositoryProvider);
  co_return co_await repository->getAssessmentCategories(userId);
}

QCoro::Task<api::Assessment> loadAssessment(state::Ref ref, std::int64_t id) {
  const auto repository = ref.read(repositories::assessmentsRepositoryProvider);
  co_return co_await repository->getAssessment(id);
}

// Watching here makes the counter depend on the list, and unlike nextAssessmentIdOf it does not
// first ask whether the list exists.
AssessmentsCounter counterOf(state::Ref ref) {
  const auto list = ref.watch(assessmentsProvider);
  // A list that is reloading can still carry its earlier value, so a present value alone is not
  // enough to count.
  if (list.isLoading() || list.hasError() || !list.value()) return {};
  return countOf(*list.value());
}

std::optional<std::int64_t> nextAssessmentIdOf(state::Ref ref, std::int64_t assessmentId) {
  // Only a list some page already holds decides; this holder never starts loading it.
  if (!ref.exists(assessmentsProvider)) return std::nullopt;
  const auto list = ref.watch(assessmentsProvider);
  if (list.isLoading() || list.hasError() || !list.value()) return std::nullopt;
  return nextAssessmentIdIn(*list.value(), assessmentId);
}

}  // namespace

const state::Holder<state::LoadState<Categories>> assessmentsProvider =
    state::asyncComputed<Categories>("assessmentsProvider", &loadCategories);

const state::Holder<AssessmentsCounter> assessmentsCounterProvider =
    state::computed<AssessmentsCounter>("assessmentsCounterProvider", &counterOf);

const state::Family<state::Holder<std::optional<std::int64_t>>, std::int64_t>
    nextAssessmentIdProvider = state::computedFamily<std::optional<std::int64_t>, std::int64_t>(
        "nextAssessmentIdProvider", &nextAssessmentIdOf);

const state::Family<state::Holder<state::LoadState<api::Assessment>>, std::int64_t>
    getAssessmentProvider = state::asyncComputedFamily<api::Assessment, std::int64_t>(
        "getAssessmentProvider", &loadAssessment);

}  // namespace kest::features::assessments
