// Runs one loaded workout as a line of screens: it flattens the blocks and their repetitions
// into one exercise sequence, keeps the position in it, and counts a completed session.
#pragma once

#include <vector>

#include "features/workouts/workout_session_state.h"
#include "state/container.h"

namespace kest::features::workouts {

class WorkoutSessionController : public state::Controller<WorkoutSessionState> {
 public:
  // The phase of the first block. Fails when no workout is loaded or the workout has no
  // exercise to run.
  WorkoutSessionState build() override;

  // One exercise on: a phase when the block changes, else the pause before it; none at the end.
  void setNextExercise();
  // One exercise back, straight to the exercise; none at the first.
  void setPreviousExercise();
  void showPhase();
  void showComingUp();
  void showExercise();
  // The session is complete; counts one completed workout per call.
  void showSuccess();

 private:
  // Moves to `index` and finds its block by name.
  void moveTo(int index);

  api::workout::Workout workout_;
  std::vector<WorkoutExercise> workoutExercises_;
  int totalBlocks_ = 0;
  int currentExerciseIndex_ = 0;
  int currentNumberBlock_ = 1;
  WorkoutBlock currentWorkoutBloc_;
};

// Each block's exercises, the block repeated numberOfRepetitions times, labelled with its name.
[[nodiscard]] std::vector<WorkoutExercise> flattenWorkout(const api::workout::Workout& workout);

// Discarded when the runner page closes.
extern const state::ControllerHolder<WorkoutSessionController> workoutSessionControllerProvider;

}  // namespace kest::features::workouts
