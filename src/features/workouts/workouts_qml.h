// The holders and operations this feature's pages reach by name:
//   "buildrSessionInput"          the questionnaire (a list of questions as JSON objects)
//   "validWorkoutBuildr"          whether the build action is enabled
//   "buildrSessionLoading"        {workout, equipmentText} of the workout being built
//   "totalWorkoutExercisesCount"  its exercise count
//   "workoutPregenerated"         the ready-made sessions page's data
//   "workoutSession"              the runner's state (see toQml of WorkoutSessionState)
// Actions: "workouts.toggleAnswer" (answer object, multipleChoice), "workouts.build",
// "workouts.selectTemplate" (template id), "workouts.startSession", and "workoutSession.<op>" for
// setNextExercise, setPreviousExercise, showPhase, showComingUp, showExercise, showSuccess.
#pragma once

#include "ui/qml_holders.h"

namespace kest::features::workouts {

void registerQmlHolders(ui::QmlHolders& holders);

}  // namespace kest::features::workouts
