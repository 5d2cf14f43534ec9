/*
 * Steps through a loaded workout and publishes a new screen state for each move. The build copies
 * the workout, flattens it into one sequence and starts at index 0; the other methods rely on that
 * sequence being non-empty. The next and previous operations change the position through moveTo,
 * which also updates the current block, and then publish a state from those fields. The show
 * operations publish for the current position without moving it, so position and block must be
 * updated before they are called.
 */
#include "features/workouts/workout_session_controller.h"

#include <stdexcept>

#include "features/workouts/buildr_session_loading_controller.h"
#include "module/module_keys_manager.h"

namespace kest::features::workouts {

const state::ControllerHolder<WorkoutSessionController> workoutSessionControllerProvider =
    state::controller<WorkoutSessionController>("workoutSessionControllerProvider");

// Block A with 3 exercises and 2 repetitions, followed by block B with 2 exercises and 1
// repetition, gives A1 A2 A3 A1 A2 A3 B1 B2, 8 entries. A repetition count of zero or less adds
// nothing.
std::vector<WorkoutExercise> flattenWorkout(const api::workout::Workout& workout) {
  std::vector<WorkoutExercise> sequence;
  for (const auto& block : workout.workoutTemplateBody.workoutBlocks) {
    for (std::int64_t round = 0; round < block.numberOfRepetitions; ++round) {
      // Taken by value because the block name is written into it; the source workout stays
      // unchanged.
      for (auto exercise : block.workoutExercises) {
        exercise.blockName = block.blockName;
        sequence.push_back(std::move(exercise));
      }
    }
  }
  return sequence;
}

WorkoutSessionState WorkoutSessionController::build() {
  // Only a workout already loaded is run; a runner opened without one does not start a load.
  if (!ref().exists(buildrSessionLoadingControllerProvider))
    throw std::logic_error("no workout is loaded");
  // Read, not watched, and copied: the running session keeps its own workout.
  workout_ = ref().read(buildrSessionLoadingControllerProvider).requireValue();
  const auto& blocks = workout_.workoutTemplateBody.workoutBlocks;
  totalBlocks_ = static_cast<int>(blocks.size());
  workoutExercises_ = flattenWorkout(workout_);
  // Without an exercise there is no first position, so there is nothing to run.
  if (workoutExercises_.empty()) throw std::runtime_error("the workout has no exercise to run");
  currentExerciseIndex_ = 0;
  // The first block starts the session even when it added no exercise itself.
  currentWorkoutBloc_ = blocks.front();
  currentNumberBlock_ = 1;
  return ShowPhase{5, currentNumberBlock_, totalBlocks_, currentWorkoutBloc_};
}

// The index must lie within the sequence; callers check this first. If no block name matches, the
// previously reported block and number stay in place.
void WorkoutSessionController::moveTo(int index) {
  currentExerciseIndex_ = index;
  const auto& blocks = workout_.workoutTemplateBody.workoutBlocks;
  const auto& name = workoutExercises_[static_cast<std::size_t>(index)].blockName;
  // Blocks are known by name only: the first block of that name is reported.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (name && blocks[i].blockName == *name) {
      currentWorkoutBloc_ = blocks[i];
      currentNumberBlock_ = static_cast<int>(i) + 1;
      return;
    }
  }
}

void WorkoutSessionController::setNextExercise() {
  const int next = currentExerciseIndex_ + 1;
  if (next >= static_cast<int>(workoutExercises_.size())) return;
  // Compared before moveTo, which overwrites the current index. Going from the last exercise of
  // one repetition to the first of the next keeps the same name, so it shows the pause and not a
  // phase.
  const bool blockChanges = workoutExercises_[static_cast<std::size_t>(next)].blockName !=
                            workoutExercises_[static_cast<std::size_t>(currentExerciseIndex_)].blockName;
  moveTo(next);
  if (blockChanges)
    showPhase();
  else
    showComingUp();
}

void WorkoutSessionController::setPreviousExercise() {
  if (currentExerciseIndex_ - 1 < 0) return;
  moveTo(currentExerciseIndex_ - 1);
  showExercise();
}

void WorkoutSessionController::showPhase() {
  setState(ShowPhase{5, currentNumberBlock_, totalBlocks_, currentWorkoutBloc_});
}

void WorkoutSessionController::showComingUp() {
  const int total = static_cast<int>(workoutExercises_.size());
  setState(ComingUp{5, workoutExercises_[static_cast<std::size_t>(currentExerciseIndex_)],
                    workout_, currentExerciseIndex_ + 1, total});
}

// The 1-based number doubles as the index of the following exercise. With 8 entries at index 2,
// the number is 3, 5 moves remain and the next is entry 3; at index 7 the number is 8, 0 remain
// and there is no next.
void WorkoutSessionController::showExercise() {
  const int total = static_cast<int>(workoutExercises_.size());
  const int number = currentExerciseIndex_ + 1;
  std::optional<WorkoutExercise> next;
  if (number < total) next = workoutExercises_[static_cast<std::size_t>(number)];
  setState(ShowExercise{workoutExercises_[static_cast<std::size_t>(currentExerciseIndex_)],
                        workout_, total - number, number, total, currentWorkoutBloc_.blockName,
                        std::move(next)});
}

void WorkoutSessionController::showSuccess() {
  setState(SessionComplete{5, workout_, static_cast<int>(workoutExercises_.size())});
  ref().controller(module::usageDataManagerProvider)->incrementWorkoutsCompleted();
}

}  // namespace kest::features::workouts
