#include "features/workouts/workouts_qml.h"

#include "features/workouts/buildr_session_input_controller.h"
#include "features/workouts/buildr_session_loading_controller.h"
#include "features/workouts/selected_workout_id.h"
#include "features/workouts/workout_pregenerated_controller.h"
#include "module/module_keys_manager.h"
#include "ui/qml_id.h"

namespace kest::features::workouts {

void BuildrSessionInputWatch::toggleAnswer(double questionId, double answerId) {
  act(buildrSessionInputControllerProvider, [&](BuildrSessionInputController& c) {
    c.toggleAnswer(ui::idFromQml(questionId), ui::idFromQml(answerId));
  });
}

state::Subscription BuildrSessionInputWatch::subscribe(state::Container& container) {
  return watch(container, buildrSessionInputControllerProvider,
               [this](const std::vector<WorkoutQuestion>* questions) {
                 value_ = questions ? valueOf(*questions) : QuestionnaireValue{};
               });
}

void ValidWorkoutBuildrWatch::build() {
  guarded([this] {
    state::Container* c = container();
    if (!c) return;
    c->invalidate(selectedWorkoutIdProvider);
    c->invalidate(buildrSessionLoadingControllerProvider);
  });
}

state::Subscription ValidWorkoutBuildrWatch::subscribe(state::Container& container) {
  return watch(container, validWorkoutBuildrProvider,
               [this](const bool* valid) { value_ = valid && *valid; });
}

void BuildrSessionLoadingWatch::startSession() {
  guarded([this] {
    if (state::Container* c = container())
      c->controller(module::usageDataManagerProvider)->incrementWorkoutsStarted();
  });
}

state::Subscription BuildrSessionLoadingWatch::subscribe(state::Container& container) {
  return watch(container, buildrSessionLoadingControllerProvider, [this](const Workout* workout) {
    value_ = workout ? valueOf(*workout) : BuiltWorkoutValue{};
  });
}

state::Subscription TotalWorkoutExercisesCountWatch::subscribe(state::Container& container) {
  return watch(container, totalWorkoutExercisesCountProvider,
               [this](const int* count) { value_ = count ? *count : 0; });
}

void WorkoutPregeneratedWatch::selectTemplate(double id) {
  guarded([this, id] {
    if (state::Container* c = container())
      c->controller(selectedWorkoutIdProvider)->setState(ui::idFromQml(id));
  });
}

state::Subscription WorkoutPregeneratedWatch::subscribe(state::Container& container) {
  return watch(container, workoutPregeneratedControllerProvider,
               [this](const WorkoutPregeneratedState* state) {
                 value_ = state ? valueOf(*state) : WorkoutPregeneratedValue{};
               });
}

void WorkoutSessionWatch::setNextExercise() {
  step(&WorkoutSessionController::setNextExercise);
}
void WorkoutSessionWatch::setPreviousExercise() {
  step(&WorkoutSessionController::setPreviousExercise);
}
void WorkoutSessionWatch::showPhase() {
  step(&WorkoutSessionController::showPhase);
}
void WorkoutSessionWatch::showComingUp() {
  step(&WorkoutSessionController::showComingUp);
}
void WorkoutSessionWatch::showExercise() {
  step(&WorkoutSessionController::showExercise);
}
void WorkoutSessionWatch::showSuccess() {
  step(&WorkoutSessionController::showSuccess);
}

void WorkoutSessionWatch::step(void (WorkoutSessionController::*operation)()) {
  act(workoutSessionControllerProvider, [operation](WorkoutSessionController& c) {
    (c.*operation)();
  });
}

state::Subscription WorkoutSessionWatch::subscribe(state::Container& container) {
  static_assert(std::variant_size_v<WorkoutSessionState> == 4);
  return watch(container, workoutSessionControllerProvider,
               [this](const WorkoutSessionState* state) {
                 kind_ = state ? static_cast<Kind>(state->index()) : Kind::showPhase;
                 value_ = state ? valueOf(*state) : WorkoutSessionValue{};
               });
}

}  // namespace kest::features::workouts
