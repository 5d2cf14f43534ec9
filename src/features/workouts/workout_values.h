// The workouts feature's records as its pages read them: value types of Kest.Workouts, built from
// the C++ records, with the fields the pages show.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "api/records/workout.h"
#include "api/records/workout_question.h"
#include "api/records/workout_template.h"
#include "features/workouts/workout_session_state.h"

namespace kest::features::workouts {

class WorkoutPregeneratedState;

// The questionnaire.
struct QuestionAnswerValue {
  Q_GADGET
  QML_VALUE_TYPE(questionAnswer)
  Q_PROPERTY(double id MEMBER id FINAL)
  Q_PROPERTY(QString description MEMBER description FINAL)
  Q_PROPERTY(bool selected MEMBER selected FINAL)

 public:
  double id = 0;
  QString description;
  bool selected = false;

  bool operator==(const QuestionAnswerValue&) const = default;
};

struct WorkoutQuestionValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutQuestion)
  Q_PROPERTY(double id MEMBER id FINAL)
  Q_PROPERTY(QString question MEMBER question FINAL)
  Q_PROPERTY(QList<kest::features::workouts::QuestionAnswerValue> answers MEMBER answers FINAL)
  Q_PROPERTY(QString type MEMBER type FINAL)
  Q_PROPERTY(QString icon MEMBER icon FINAL)
  Q_PROPERTY(QString answersSelected MEMBER answersSelected FINAL)

 public:
  double id = 0;
  QString question;
  QList<QuestionAnswerValue> answers;
  QString type;
  QString icon;
  QString answersSelected;

  bool operator==(const WorkoutQuestionValue&) const = default;
};

struct QuestionnaireValue {
  Q_GADGET
  QML_VALUE_TYPE(questionnaire)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutQuestionValue> questions MEMBER questions FINAL)

 public:
  QList<WorkoutQuestionValue> questions;

  bool operator==(const QuestionnaireValue&) const = default;
};

// A workout and its parts.
struct ExerciseDataValue {
  Q_GADGET
  QML_VALUE_TYPE(exerciseData)
  Q_PROPERTY(QString name MEMBER name FINAL)
  Q_PROPERTY(QString exerciseImageUrl MEMBER exerciseImageUrl FINAL)
  Q_PROPERTY(QString exerciseVideoUrl MEMBER exerciseVideoUrl FINAL)
  Q_PROPERTY(QString exerciseAudioNameUrl MEMBER exerciseAudioNameUrl FINAL)
  Q_PROPERTY(QString exerciseAudioCueUrl MEMBER exerciseAudioCueUrl FINAL)

 public:
  QString name;
  QString exerciseImageUrl;
  QString exerciseVideoUrl;
  QString exerciseAudioNameUrl;
  QString exerciseAudioCueUrl;

  bool operator==(const ExerciseDataValue&) const = default;
};

struct WorkoutExerciseValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutExercise)
  Q_PROPERTY(int duration MEMBER duration FINAL)
  Q_PROPERTY(kest::features::workouts::ExerciseDataValue exerciseData MEMBER exerciseData FINAL)

 public:
  int duration = 0;  // seconds
  ExerciseDataValue exerciseData;

  bool operator==(const WorkoutExerciseValue&) const = default;
};

struct WorkoutBlockValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutBlock)
  Q_PROPERTY(QString blockName MEMBER blockName FINAL)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutExerciseValue> workoutExercises MEMBER
                 workoutExercises FINAL)

 public:
  QString blockName;
  QList<WorkoutExerciseValue> workoutExercises;

  bool operator==(const WorkoutBlockValue&) const = default;
};

struct WorkoutTemplateBodyValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutTemplateBody)
  Q_PROPERTY(QString workoutName MEMBER workoutName FINAL)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutBlockValue> workoutBlocks MEMBER workoutBlocks
                 FINAL)
  Q_PROPERTY(int workoutDuration MEMBER workoutDuration FINAL)
  Q_PROPERTY(QString workoutModality MEMBER workoutModality FINAL)
  Q_PROPERTY(QString workoutDescription MEMBER workoutDescription FINAL)
  Q_PROPERTY(QString workoutAreaOfBody MEMBER workoutAreaOfBody FINAL)

 public:
  QString workoutName;
  QList<WorkoutBlockValue> workoutBlocks;
  int workoutDuration = 0;  // minutes
  QString workoutModality;
  QString workoutDescription;
  QString workoutAreaOfBody;

  bool operator==(const WorkoutTemplateBodyValue&) const = default;
};

// The workout the overview shows, with its equipment as one text, a piece per line.
struct BuiltWorkoutValue {
  Q_GADGET
  QML_VALUE_TYPE(builtWorkout)
  Q_PROPERTY(kest::features::workouts::WorkoutTemplateBodyValue workoutTemplateBody MEMBER
                 workoutTemplateBody FINAL)
  Q_PROPERTY(QString equipmentText MEMBER equipmentText FINAL)

 public:
  WorkoutTemplateBodyValue workoutTemplateBody;
  QString equipmentText;

  bool operator==(const BuiltWorkoutValue&) const = default;
};

// The ready-made sessions.
struct WorkoutTemplateValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutTemplate)
  Q_PROPERTY(double id MEMBER id FINAL)
  Q_PROPERTY(QString name MEMBER name FINAL)
  Q_PROPERTY(QString linkToImage MEMBER linkToImage FINAL)
  Q_PROPERTY(int duration MEMBER duration FINAL)
  Q_PROPERTY(QString description MEMBER description FINAL)

 public:
  double id = 0;
  QString name;
  QString linkToImage;
  int duration = 0;  // minutes
  QString description;

  bool operator==(const WorkoutTemplateValue&) const = default;
};

struct WorkoutCategoryValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutCategory)
  Q_PROPERTY(QString name MEMBER name FINAL)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutTemplateValue> workoutTemplates MEMBER
                 workoutTemplates FINAL)

 public:
  QString name;
  QList<WorkoutTemplateValue> workoutTemplates;

  bool operator==(const WorkoutCategoryValue&) const = default;
};

struct WorkoutPregeneratedValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutPregenerated)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutTemplateValue> recommendedWorkouts MEMBER
                 recommendedWorkouts FINAL)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutCategoryValue> categoriesWithWorkouts MEMBER
                 categoriesWithWorkouts FINAL)
  Q_PROPERTY(QList<kest::features::workouts::WorkoutTemplateValue> workouts MEMBER workouts FINAL)

 public:
  QList<WorkoutTemplateValue> recommendedWorkouts;
  QList<WorkoutCategoryValue> categoriesWithWorkouts;
  QList<WorkoutTemplateValue> workouts;

  bool operator==(const WorkoutPregeneratedValue&) const = default;
};

// Where a running workout stands; each screen reads its own fields (see WorkoutSessionWatch).
struct WorkoutSessionValue {
  Q_GADGET
  QML_VALUE_TYPE(workoutSession)
  Q_PROPERTY(int seconds MEMBER seconds FINAL)
  Q_PROPERTY(int currentBlock MEMBER currentBlock FINAL)
  Q_PROPERTY(int totalBlocks MEMBER totalBlocks FINAL)
  Q_PROPERTY(kest::features::workouts::WorkoutBlockValue block MEMBER block FINAL)
  Q_PROPERTY(kest::features::workouts::WorkoutExerciseValue workoutExercise MEMBER workoutExercise
                 FINAL)
  Q_PROPERTY(kest::features::workouts::WorkoutTemplateBodyValue workoutTemplateBody MEMBER
                 workoutTemplateBody FINAL)
  Q_PROPERTY(int currentNumberExercise MEMBER currentNumberExercise FINAL)
  Q_PROPERTY(int totalExercises MEMBER totalExercises FINAL)
  Q_PROPERTY(int movesToGo MEMBER movesToGo FINAL)
  Q_PROPERTY(QString currentBlocName MEMBER currentBlocName FINAL)
  Q_PROPERTY(QStringList formTips MEMBER formTips FINAL)
  Q_PROPERTY(QStringList upcomingClips MEMBER upcomingClips FINAL)

 public:
  int seconds = 0;
  int currentBlock = 0;  // 1-based
  int totalBlocks = 0;
  WorkoutBlockValue block;
  WorkoutExerciseValue workoutExercise;
  WorkoutTemplateBodyValue workoutTemplateBody;  // of the workout being run
  int currentNumberExercise = 0;  // 1-based
  int totalExercises = 0;
  int movesToGo = 0;
  QString currentBlocName;
  QStringList formTips;       // the labels of the exercise's form tips
  QStringList upcomingClips;  // the next exercise's clips, to fetch ahead

  bool operator==(const WorkoutSessionValue&) const = default;
};

[[nodiscard]] QuestionnaireValue valueOf(const std::vector<api::workout::WorkoutQuestion>& questions);
[[nodiscard]] ExerciseDataValue valueOf(const api::workout::ExerciseData& data);
[[nodiscard]] WorkoutExerciseValue valueOf(const api::workout::WorkoutExercise& exercise);
[[nodiscard]] WorkoutBlockValue valueOf(const api::workout::WorkoutBlock& block);
[[nodiscard]] WorkoutTemplateBodyValue valueOf(const api::workout::WorkoutTemplateBody& body);
[[nodiscard]] BuiltWorkoutValue valueOf(const api::workout::Workout& workout);
[[nodiscard]] WorkoutTemplateValue valueOf(const api::workout::WorkoutTemplate& workout);
[[nodiscard]] WorkoutCategoryValue valueOf(const api::workout::WorkoutCategory& category);
[[nodiscard]] WorkoutPregeneratedValue valueOf(const WorkoutPregeneratedState& state);
[[nodiscard]] WorkoutSessionValue valueOf(const WorkoutSessionState& state);

}  // namespace kest::features::workouts
