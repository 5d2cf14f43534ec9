// The elements through which the workouts pages watch their holders and run their operations:
//   BuildrSessionInputWatch          the questionnaire; toggleAnswer(questionId, answerId)
//   ValidWorkoutBuildrWatch          whether the build action is enabled; build()
//   BuildrSessionLoadingWatch        the workout being built; startSession()
//   TotalWorkoutExercisesCountWatch  its exercise count
//   WorkoutPregeneratedWatch         the ready-made sessions page's data; selectTemplate(id)
//   WorkoutSessionWatch              the runner's state (`kind` names its screen) and its steps
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "features/workouts/workout_session_controller.h"
#include "features/workouts/workout_values.h"
#include "ui/holder_watch.h"

namespace kest::features::workouts {

class BuildrSessionInputWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::workouts::QuestionnaireValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] QuestionnaireValue value() const { return value_; }
  // A tap on an answer of a question, both named by id.
  Q_INVOKABLE void toggleAnswer(double questionId, double answerId);

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  QuestionnaireValue value_;
};

class ValidWorkoutBuildrWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] bool value() const { return value_; }
  // The build action: no template chosen, and no earlier workout reused.
  Q_INVOKABLE void build();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  bool value_ = false;
};

class BuildrSessionLoadingWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::workouts::BuiltWorkoutValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] BuiltWorkoutValue value() const { return value_; }
  // Counts one started workout.
  Q_INVOKABLE void startSession();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  BuiltWorkoutValue value_;
};

class TotalWorkoutExercisesCountWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] int value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  int value_ = 0;
};

class WorkoutPregeneratedWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(
      kest::features::workouts::WorkoutPregeneratedValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] WorkoutPregeneratedValue value() const { return value_; }
  // Chooses the template the next workout is generated from.
  Q_INVOKABLE void selectTemplate(double id);

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  WorkoutPregeneratedValue value_;
};

class WorkoutSessionWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kind kind READ kind NOTIFY changed FINAL)
  Q_PROPERTY(kest::features::workouts::WorkoutSessionValue value READ value NOTIFY changed FINAL)

 public:
  // The screen of each state, in the order of WorkoutSessionState's alternatives.
  enum class Kind { showPhase, comingUp, showExercise, sessionComplete };
  Q_ENUM(Kind)

  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] WorkoutSessionValue value() const { return value_; }

  Q_INVOKABLE void setNextExercise();
  Q_INVOKABLE void setPreviousExercise();
  Q_INVOKABLE void showPhase();
  Q_INVOKABLE void showComingUp();
  Q_INVOKABLE void showExercise();
  Q_INVOKABLE void showSuccess();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  void step(void (WorkoutSessionController::*operation)());

  Kind kind_ = Kind::showPhase;
  WorkoutSessionValue value_;
};

}  // namespace kest::features::workouts
