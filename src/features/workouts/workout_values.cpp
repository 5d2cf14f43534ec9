#include "features/workouts/workout_values.h"

#include "features/workouts/workout_pregenerated_controller.h"
#include "media/exercise_media.h"
#include "theme/text_format.h"
#include "ui/qml_id.h"

namespace kest::features::workouts {
namespace {

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

template <class Record>
auto valuesOf(const std::vector<Record>& records) {
  QList<decltype(valueOf(records.front()))> values;
  for (const auto& record : records) values.append(valueOf(record));
  return values;
}

QStringList formTipsOf(const WorkoutExercise& exercise) {
  QStringList tips;
  for (const auto& tip : exercise.exerciseData.getExerciseCues()) tips.append(text(tip));
  return tips;
}

QStringList upcomingClipsOf(const std::optional<WorkoutExercise>& next) {
  if (!next) return {};
  const api::workout::ExerciseData& data = next->exerciseData;
  return media::exerciseClips(data.exerciseVideoUrl, data.exerciseAudioNameUrl,
                              data.exerciseAudioCueUrl);
}

// Each state fills the fields its screen reads.
struct SessionValueOf {
  WorkoutSessionValue operator()(const ShowPhase& s) const {
    WorkoutSessionValue value;
    value.seconds = s.seconds;
    value.currentBlock = s.currentBlock;
    value.totalBlocks = s.totalBlocks;
    value.block = valueOf(s.block);
    return value;
  }
  WorkoutSessionValue operator()(const ComingUp& s) const {
    WorkoutSessionValue value;
    value.seconds = s.seconds;
    value.workoutExercise = valueOf(s.workoutExercise);
    value.workoutTemplateBody = valueOf(s.workout.workoutTemplateBody);
    value.currentNumberExercise = s.currentNumberExercise;
    value.totalExercises = s.totalExercises;
    return value;
  }
  WorkoutSessionValue operator()(const ShowExercise& s) const {
    WorkoutSessionValue value;
    value.workoutExercise = valueOf(s.workoutExercise);
    value.workoutTemplateBody = valueOf(s.workout.workoutTemplateBody);
    value.movesToGo = s.movesToGo;
    value.currentNumberExercise = s.currentNumberExercise;
    value.totalExercises = s.totalExercises;
    value.currentBlocName = text(s.currentBlocName);
    value.formTips = formTipsOf(s.workoutExercise);
    value.upcomingClips = upcomingClipsOf(s.nextExercise);
    return value;
  }
  WorkoutSessionValue operator()(const SessionComplete& s) const {
    WorkoutSessionValue value;
    value.seconds = s.seconds;
    value.workoutTemplateBody = valueOf(s.workout.workoutTemplateBody);
    value.totalExercises = s.totalExercises;
    return value;
  }
};

}  // namespace

QuestionnaireValue valueOf(const std::vector<api::workout::WorkoutQuestion>& questions) {
  QuestionnaireValue value;
  for (const auto& q : questions) {
    QList<QuestionAnswerValue> answers;
    for (const auto& a : q.answers)
      answers.append({ui::idToQml(a.id), text(a.description), a.selected});
    value.questions.append({ui::idToQml(q.id), text(q.question), std::move(answers), text(q.type),
                            text(q.icon), text(q.answersSelected)});
  }
  return value;
}

ExerciseDataValue valueOf(const api::workout::ExerciseData& data) {
  return {text(data.name), text(data.exerciseImageUrl), text(data.exerciseVideoUrl),
          text(data.exerciseAudioNameUrl), text(data.exerciseAudioCueUrl)};
}

WorkoutExerciseValue valueOf(const api::workout::WorkoutExercise& exercise) {
  return {static_cast<int>(exercise.duration), valueOf(exercise.exerciseData)};
}

WorkoutBlockValue valueOf(const api::workout::WorkoutBlock& block) {
  return {text(block.blockName), valuesOf(block.workoutExercises)};
}

WorkoutTemplateBodyValue valueOf(const api::workout::WorkoutTemplateBody& body) {
  return {text(body.workoutName),
          valuesOf(body.workoutBlocks),
          static_cast<int>(body.workoutDuration),
          text(body.workoutModality),
          text(body.workoutDescription),
          text(body.workoutAreaOfBody)};
}

BuiltWorkoutValue valueOf(const api::workout::Workout& workout) {
  const auto& body = workout.workoutTemplateBody;
  return {valueOf(body), text(theme::addBreakLinesToList(body.requiredEquipmentLabels))};
}

WorkoutTemplateValue valueOf(const WorkoutTemplate& workout) {
  return {ui::idToQml(workout.id), text(workout.name), text(workout.linkToImage),
          static_cast<int>(workout.duration), text(workout.description)};
}

WorkoutCategoryValue valueOf(const WorkoutCategory& category) {
  return {text(category.name), valuesOf(category.workoutTemplates)};
}

WorkoutPregeneratedValue valueOf(const WorkoutPregeneratedState& state) {
  return {valuesOf(state.recommendedWorkouts()), valuesOf(state.categoriesWithWorkouts()),
          valuesOf(state.workouts())};
}

WorkoutSessionValue valueOf(const WorkoutSessionState& state) {
  return std::visit(SessionValueOf{}, state);
}

}  // namespace kest::features::workouts
