/*
 * Turns the runner's state into a map for QML and supplies hashes for its alternatives. The
 * conversion visits the variant, and the overload chosen by the active alternative writes its own
 * "kind" and fields. Two helpers add data for the exercise screen that the state does not store
 * directly: the tips of the current exercise and the clips of the one after it.
 */
#include "features/workouts/workout_session_state.h"

#include <QStringList>

#include "media/exercise_media.h"
#include "ui/qml_value.h"
#include "util/hash.h"

namespace kest::features::workouts {
namespace {

QStringList formTipsOf(const WorkoutExercise& exercise) {
  QStringList tips;
  for (const auto& tip : exercise.exerciseData.getExerciseCues())
    tips.append(QString::fromStdString(tip));
  return tips;
}

// The last exercise has no successor, so its list is empty. Otherwise the video, name audio and
// cue audio URLs are handed over together to produce the clips.
QStringList upcomingClipsOf(const std::optional<WorkoutExercise>& next) {
  if (!next) return {};
  const api::workout::ExerciseData& data = next->exerciseData;
  return media::exerciseClips(data.exerciseVideoUrl, data.exerciseAudioNameUrl,
                              data.exerciseAudioCueUrl);
}

// std::visit needs a call operator for every alternative, so a state type added to the variant
// needs an overload here too. Pages tell the maps apart by "kind", so the key names and kind
// strings must change together with the QML that reads them.
struct ToQml {
  QVariant operator()(const ShowPhase& s) const {
    return QVariantMap{{"kind", "showPhase"},
                       {"seconds", s.seconds},
                       {"currentBlock", s.currentBlock},
                       {"totalBlocks", s.totalBlocks},
                       {"block", ui::toQml(s.block)}};
  }
  QVariant operator()(const ComingUp& s) const {
    return QVariantMap{{"kind", "comingUp"},
                       {"seconds", s.seconds},
                       {"workoutExercise", ui::toQml(s.workoutExercise)},
                       {"workout", ui::toQml(s.workout)},
                       {"currentNumberExercise", s.currentNumberExercise},
                       {"totalExercises", s.totalExercises}};
  }
  // The next exercise itself is not put in the map; pages get just its clips.
  QVariant operator()(const ShowExercise& s) const {
    return QVariantMap{{"kind", "showExercise"},
                       {"workoutExercise", ui::toQml(s.workoutExercise)},
                       {"workout", ui::toQml(s.workout)},
                       {"movesToGo", s.movesToGo},
                       {"currentNumberExercise", s.currentNumberExercise},
                       {"totalExercises", s.totalExercises},
                       {"currentBlocName", QString::fromStdString(s.currentBlocName)},
                       {"formTips", formTipsOf(s.workoutExercise)},
                       {"upcomingClips", upcomingClipsOf(s.nextExercise)}};
  }
  QVariant operator()(const SessionComplete& s) const {
    return QVariantMap{{"kind", "sessionComplete"},
                       {"seconds", s.seconds},
                       {"workout", ui::toQml(s.workout)},
                       {"totalExercises", s.totalExercises}};
  }
};

}  // namespace

QVariant toQml(const WorkoutSessionState& state) {
  return std::visit(ToQml{}, state);
}

}  // namespace kest::features::workouts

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
