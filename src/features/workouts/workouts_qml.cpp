/*
 * Connects this feature's state to QML by registering holders for reading and actions for changing
 * it. Holders whose state needs its own layout get a conversion function; the rest use the default
 * binding. Actions take a container and a list of loosely typed arguments, convert these, and
 * forward to a controller or invalidate a holder. They return an empty value, so pages see the
 * effect through the holders they read.
 */
#include "features/workouts/workouts_qml.h"

#include "features/workouts/buildr_session_input_controller.h"
#include "features/workouts/buildr_session_loading_controller.h"
#include "features/workouts/selected_workout_id.h"
#include "features/workouts/workout_pregenerated_controller.h"
#include "features/workouts/workout_session_controller.h"
#include "module/module_keys_manager.h"
#include "theme/text_format.h"

namespace kest::features::workouts {
namespace {

// Pairs the workout with its equipment labels already joined into display text, so the page need
// not format the list itself.
QVariant workoutToQml(const Workout& workout) {
  return QVariantMap{{"workout", ui::toQml(workout)},
                     {"equipmentText", QString::fromStdString(theme::addBreakLinesToList(
                                           workout.workoutTemplateBody.requiredEquipmentLabels))}};
}

// The answer a page hands back: the object it was given for it.
QuestionAnswer answerFromQml(const QVariant& value) {
  // A value that is not a map becomes an empty one, and missing keys then read as 0, an empty
  // string or false, so bad input raises no error here.
  const QVariantMap map = value.toMap();
  return {.id = map.value("id").toLongLong(),
          .questionId = map.value("question_id").toLongLong(),
          .description = map.value("description").toString().toStdString(),
          .value = map.value("value").toString().toStdString(),
          .selected = map.value("selected").toBool()};
}

// Wraps a parameterless controller method as an action. The member pointer is captured by value,
// and the controller is looked up on each call, so the action holds on to no particular session.
void addSessionAction(ui::QmlHolders& holders, const QString& name,
                      void (WorkoutSessionController::*operation)()) {
  holders.addAction("workoutSession." + name,
                    [operation](state::Container& c, const QVariantList&) {
                      (c.controller(workoutSessionControllerProvider).get()->*operation)();
                      return QVariant();
                    });
}

}  // namespace

void registerQmlHolders(ui::QmlHolders& holders) {
  holders.add("buildrSessionInput", ui::bindHolder(buildrSessionInputControllerProvider));
  holders.add("validWorkoutBuildr", ui::bindHolder(validWorkoutBuildrProvider));
  holders.add("buildrSessionLoading",
              ui::bindHolder(buildrSessionLoadingControllerProvider, &workoutToQml));
  holders.add("totalWorkoutExercisesCount", ui::bindHolder(totalWorkoutExercisesCountProvider));
  // toQml is overloaded in this namespace; the lambda's parameter type picks the right one, which
  // the bare name could not do.
  holders.add("workoutPregenerated",
              ui::bindHolder(workoutPregeneratedControllerProvider,
                             [](const WorkoutPregeneratedState& s) { return toQml(s); }));
  holders.add("workoutSession",
              ui::bindHolder(workoutSessionControllerProvider,
                             [](const WorkoutSessionState& s) { return toQml(s); }));

  holders.addAction("workouts.toggleAnswer", [](state::Container& c, const QVariantList& args) {
    // QVariantList::value yields an empty variant for a missing position, so an omitted second
    // argument means false.
    c.controller(buildrSessionInputControllerProvider)
        ->toggleAnswer(answerFromQml(args.value(0)), args.value(1).toBool());
    return QVariant();
  });
  // The build action: no template chosen, and no earlier workout reused.
  holders.addAction("workouts.build", [](state::Container& c, const QVariantList&) {
    c.invalidate(selectedWorkoutIdProvider);
    // Needed besides clearing the template: if none was selected, clearing changes nothing, and a
    // workout built earlier would remain.
    c.invalidate(buildrSessionLoadingControllerProvider);
    return QVariant();
  });
  holders.addAction("workouts.selectTemplate", [](state::Container& c, const QVariantList& args) {
    // Text that is not a number converts to 0, which still counts as a selected template. The
    // loading build watches this id, so no explicit invalidation is made here.
    c.controller(selectedWorkoutIdProvider)->setState(args.value(0).toLongLong());
    return QVariant();
  });
  // Just raises the started count; completed sessions are counted separately by showSuccess.
  holders.addAction("workouts.startSession", [](state::Container& c, const QVariantList&) {
    c.controller(module::usageDataManagerProvider)->incrementWorkoutsStarted();
    return QVariant();
  });

  // The strings become part of the action names, so renaming a method here must leave them as they
  // are unless the pages change too.
  addSessionAction(holders, "setNextExercise", &WorkoutSessionController::setNextExercise);
  addSessionAction(holders, "setPreviousExercise", &WorkoutSessionController::setPreviousExercise);
  addSessionAction(holders, "showPhase", &WorkoutSessionController::showPhase);
  addSessionAction(holders, "showComingUp", &WorkoutSessionController::showComingUp);
  addSessionAction(holders, "showExercise", &WorkoutSessionController::showExercise);
  addSessionAction(holders, "showSuccess", &WorkoutSessionController::showSuccess);
}

}  // namespace kest::features::workouts
