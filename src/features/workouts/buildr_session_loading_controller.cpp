/*
 * Builds the session's workout asynchronously and derives an exercise count from it. The build
 * gathers the template id, the questionnaire's answers and the user id, pauses, resets the
 * questionnaire, and then sends a single repository request. The inputs must be gathered before
 * the pause, because the reset that follows it would lose the answers.
 */
#include "features/workouts/buildr_session_loading_controller.h"

#include <chrono>

#include <QCoro/QCoroTimer>

#include "features/workouts/buildr_session_input_controller.h"
#include "features/workouts/selected_workout_id.h"
#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"

namespace kest::features::workouts {
namespace {

QCoro::Task<> waitTwoSeconds() {
  co_await QCoro::sleepFor(std::chrono::seconds(2));
}

}  // namespace

const state::ControllerHolder<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider =
        state::controller<BuildrSessionLoadingController>("buildrSessionLoadingControllerProvider");

// Adds up the exercises per block and ignores repetitions: blocks of 3 and 4 exercises give 7 even
// if the first block is repeated. The runner's total does count repetitions, so the two numbers
// can differ.
const state::Holder<int> totalWorkoutExercisesCountProvider =
    state::computed<int>("totalWorkoutExercisesCountProvider", [](const state::Ref& ref) {
      const auto loading = ref.watch(buildrSessionLoadingControllerProvider);
      if (!loading.hasValue() || loading.isLoading()) return 0;
      std::size_t count = 0;
      for (const auto& block : loading.value()->workoutTemplateBody.workoutBlocks)
        count += block.workoutExercises.size();
      return static_cast<int>(count);
    });

const state::Holder<std::shared_ptr<const BuildWait>> buildrSessionWaitProvider =
    state::computed<std::shared_ptr<const BuildWait>>(
        "buildrSessionWaitProvider",
        [](const state::Ref&) { return std::make_shared<const BuildWait>(&waitTwoSeconds); },
        state::Lifetime::Module);

QCoro::Task<Workout> BuildrSessionLoadingController::build() {
  const state::Ref ref = this->ref();
  const std::optional<std::int64_t> templateId = ref.watch(selectedWorkoutIdProvider);
  // The answers are taken before the wait: the questionnaire starts over after it.
  OrderedQuery attributes;
  OrderedQuery equipment;
  // Asking for existence first keeps this build from creating a questionnaire; without one, both
  // queries stay empty.
  if (ref.exists(buildrSessionInputControllerProvider)) {
    const auto questionnaire = ref.controller(buildrSessionInputControllerProvider);
    attributes = questionnaire->selected();
    equipment = questionnaire->selectedEquipment();
  }
  const std::string userId = ref.watch(module::moduleKeysManagerProvider.select(
      [](const module::ModuleKeys& keys) { return keys.userId; }));
  const OrderedQuery query = workoutQuery(std::move(attributes), equipment, userId);
  const auto repository = ref.watch(repositories::workoutRepositoryProvider);
  // Read rather than watched, and held in a local so that the function outlives the suspension
  // below.
  const auto wait = ref.read(buildrSessionWaitProvider);

  co_await (*wait)();
  // A build discarded or superseded during the wait stops here: its handle refuses to be used.
  ref.invalidate(buildrSessionInputControllerProvider);
  ref.invalidate(validWorkoutBuildrProvider);
  // A selected template wins over the answers; the query built above then plays no part.
  if (templateId) co_return co_await repository->getWorkout(userId, *templateId);
  co_return co_await repository->getWorkoutFromAttributes(query);
}

}  // namespace kest::features::workouts
