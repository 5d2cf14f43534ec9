#include "features/workouts/workout_pregenerated_controller.h"

#include <algorithm>
#include <stdexcept>

#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"
#include "util/hash.h"

namespace kest::features::workouts {
namespace {

// Tags are compared as whole strings, case included; a template or category without tags matches
// nothing.
bool sharesTag(const WorkoutTemplate& workout, const WorkoutCategory& category) {
  return std::any_of(workout.tags.begin(), workout.tags.end(), [&](const std::string& tag) {
    return std::find(category.tags.begin(), category.tags.end(), tag) != category.tags.end();
  });
}

}  // namespace

const state::ControllerHolder<WorkoutPregeneratedController>
    workoutPregeneratedControllerProvider =
        state::controller<WorkoutPregeneratedController>("workoutPregeneratedControllerProvider");

const state::Holder<WorkoutTemplate> currentMiniWorkoutProvider =
    state::computed<WorkoutTemplate>("currentMiniWorkoutProvider",
                                     [](const state::Ref&) -> WorkoutTemplate {
                                       throw std::logic_error(
                                           "currentMiniWorkoutProvider is not implemented outside "
                                           "a workout item");
                                     });

// Scans the full list once per category, so a template tagged "a" and "b" is copied into both a
// category with "a" and one with "b". The categories keep their configured order.
std::vector<WorkoutCategory> fillCategories(const std::vector<WorkoutCategory>& categories,
                                            const std::vector<WorkoutTemplate>& all) {
  std::vector<WorkoutCategory> kept;
  for (const auto& category : categories) {
    std::vector<WorkoutTemplate> matching;
    std::copy_if(all.begin(), all.end(), std::back_inserter(matching),
                 [&](const WorkoutTemplate& workout) { return sharesTag(workout, category); });
    if (matching.empty()) continue;
    kept.push_back({category.name, category.tags, std::move(matching)});
  }
  return kept;
}

QCoro::Task<WorkoutPregeneratedState> WorkoutPregeneratedController::build() {
  const state::Ref ref = this->ref();
  const auto configured = ref.watch(module::moduleKeysManagerProvider.select(
      [](const module::ModuleKeys& keys) { return keys.workoutCategories; }));
  std::vector<WorkoutCategory> categories;
  // An absent list counts as an empty one. Parsing happens before the first request, so a category
  // that fails to parse stops the build before the repository is asked.
  for (const auto& element : configured.value_or(std::vector<module::Json>{}))
    categories.push_back(WorkoutCategory::fromJson(element));
  const std::string userId = ref.watch(module::moduleKeysManagerProvider.select(
      [](const module::ModuleKeys& keys) { return keys.userId; }));
  const auto repository = ref.watch(repositories::workoutRepositoryProvider);

  auto recommended = co_await repository->getPregeneratedWorkouts(userId, "recommended");
  auto all = co_await repository->getPregeneratedWorkouts(userId);
  // The test is on the configured categories, not the filled ones: if some are configured but no
  // template matches, both the category list and the flat list end up empty.
  if (categories.empty()) co_return WorkoutPregeneratedState(std::move(recommended), {}, std::move(all));
  // With categories, templates that match none of them are shown nowhere.
  co_return WorkoutPregeneratedState(std::move(recommended), fillCategories(categories, all), {});
}

}  // namespace kest::features::workouts

// Covers the same three lists that equality compares, so equal states hash alike.
std::size_t std::hash<kest::features::workouts::WorkoutPregeneratedState>::operator()(
    const kest::features::workouts::WorkoutPregeneratedState& value) const {
  return kest::util::hashAll(value.recommendedWorkouts(), value.categoriesWithWorkouts(),
                             value.workouts());
}
