// The ready-made sessions page's data: the recommended templates, the configured categories
// filled with the templates that share a tag with them, and all templates when no category is
// configured.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>


#include "api/records/workout_template.h"
#include "state/container.h"

namespace kest::features::workouts {

using api::workout::WorkoutCategory;
using api::workout::WorkoutTemplate;

class WorkoutPregeneratedState {
 public:
  WorkoutPregeneratedState() = default;
  WorkoutPregeneratedState(std::vector<WorkoutTemplate> recommendedWorkouts,
                           std::vector<WorkoutCategory> categoriesWithWorkouts,
                           std::vector<WorkoutTemplate> workouts)
      : recommendedWorkouts_(std::move(recommendedWorkouts)),
        categoriesWithWorkouts_(std::move(categoriesWithWorkouts)),
        workouts_(std::move(workouts)) {}

  [[nodiscard]] const std::vector<WorkoutTemplate>& recommendedWorkouts() const {
    return recommendedWorkouts_;
  }
  [[nodiscard]] const std::vector<WorkoutCategory>& categoriesWithWorkouts() const {
    return categoriesWithWorkouts_;
  }
  // All templates when no category is configured; empty otherwise.
  [[nodiscard]] const std::vector<WorkoutTemplate>& workouts() const { return workouts_; }

  bool operator==(const WorkoutPregeneratedState&) const = default;

 private:
  std::vector<WorkoutTemplate> recommendedWorkouts_;
  std::vector<WorkoutCategory> categoriesWithWorkouts_;
  std::vector<WorkoutTemplate> workouts_;
};

class WorkoutPregeneratedController : public state::AsyncController<WorkoutPregeneratedState> {
 public:
  // The recommended list, then all templates; a malformed configured category fails the load.
  QCoro::Task<WorkoutPregeneratedState> build() override;
};

extern const state::ControllerHolder<WorkoutPregeneratedController>
    workoutPregeneratedControllerProvider;

// Each configured category with the templates of `all` sharing one of its tags exactly, in the
// order of `all`; categories without a template are dropped.
[[nodiscard]] std::vector<WorkoutCategory> fillCategories(
    const std::vector<WorkoutCategory>& categories, const std::vector<WorkoutTemplate>& all);

// The template one item of the page shows. It has no value of its own: every list item scope
// overrides it, and reading it elsewhere fails.
extern const state::Holder<WorkoutTemplate> currentMiniWorkoutProvider;


}  // namespace kest::features::workouts

template <>
struct std::hash<kest::features::workouts::WorkoutPregeneratedState> {
  std::size_t operator()(const kest::features::workouts::WorkoutPregeneratedState& value) const;
};
