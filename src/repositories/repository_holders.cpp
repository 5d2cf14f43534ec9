/*
 * Wires each repository to what it needs. The assessment and prescription repositories watch the
 * client's holder and are built again when it changes; the workout and health-score repositories
 * receive the container itself and watch nothing here.
 */
#include "repositories/repository_holders.h"

#include "api/api_holders.h"

namespace kest::repositories {

const state::Holder<std::shared_ptr<AssessmentsRepository>> assessmentsRepositoryProvider =
    state::computed<std::shared_ptr<AssessmentsRepository>>(
        "assessmentsRepositoryProvider",
        [](state::Ref ref) {
          // watch, not a single read, ties this repository to the client. Code that still holds
          // the earlier shared_ptr keeps using the earlier repository and its client.
          return std::make_shared<AssessmentsRepository>(ref.watch(api::apiClientProvider));
        },
        state::Lifetime::Module);

const state::Holder<std::shared_ptr<PrescriptionsRepository>> prescriptionsRepositoryProvider =
    state::computed<std::shared_ptr<PrescriptionsRepository>>(
        "prescriptionsRepositoryProvider",
        [](state::Ref ref) {
          return std::make_shared<PrescriptionsRepository>(ref.watch(api::apiClientProvider));
        },
        state::Lifetime::Module);

const state::Holder<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider =
    state::computed<std::shared_ptr<IWorkoutRepository>>(
        "workoutRepositoryProvider",
        [](state::Ref ref) -> std::shared_ptr<IWorkoutRepository> {
          // The repository stores a plain pointer to this container, so it must not be used after
          // the container is gone. The lambda's declared return type converts it to the interface
          // pointer.
          return std::make_shared<WorkoutRepository>(ref.container());
        },
        state::Lifetime::Module);

const state::Holder<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider =
    state::computed<std::shared_ptr<IHealthScoreRepository>>(
        "healthScoreRepositoryProvider",
        [](state::Ref ref) -> std::shared_ptr<IHealthScoreRepository> {
          // Bound to the container in the same way, but with no module lifetime passed, so a later
          // watcher may get a newly built repository.
          return std::make_shared<HealthScoreRepository>(ref.container());
        });

}  // namespace kest::repositories
