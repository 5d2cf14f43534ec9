#include "features/workouts/workout_session_state.h"

#include "util/hash.h"

using namespace kest::features::workouts;

// Equal values must hash alike, so a hash may use only fields that equality also compares. With
// all four alternatives hashable, the standard library can hash the WorkoutSessionState variant as
// well.
std::size_t std::hash<ShowPhase>::operator()(const ShowPhase& v) const {
  return kest::util::hashAll(v.seconds, v.currentBlock, v.totalBlocks, v.block);
}
std::size_t std::hash<ComingUp>::operator()(const ComingUp& v) const {
  return kest::util::hashAll(v.seconds, v.workoutExercise, v.workout, v.currentNumberExercise,
                             v.totalExercises);
}
// Includes nextExercise, so two states that differ just in what follows are told apart by the hash
// as they are by equality.
std::size_t std::hash<ShowExercise>::operator()(const ShowExercise& v) const {
  return kest::util::hashAll(v.workoutExercise, v.workout, v.movesToGo, v.currentNumberExercise,
                             v.totalExercises, v.currentBlocName, v.nextExercise);
}
std::size_t std::hash<SessionComplete>::operator()(const SessionComplete& v) const {
  return kest::util::hashAll(v.seconds, v.workout, v.totalExercises);
}
