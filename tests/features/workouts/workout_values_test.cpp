// What the runner's exercise screen is given: the exercise's form tips and the next exercise's
// clips to fetch ahead.
#include <gtest/gtest.h>

#include "features/workouts/workout_values.h"
#include "workout_samples.h"

namespace kest::test {
namespace {

using namespace features::workouts;

TEST(WorkoutSessionValue, AnExerciseCarriesItsFormTipsAndTheNextExercisesClips) {
  const api::workout::Workout workout = workoutOf({{"warm up", {"squat", "lunge"}}});
  api::workout::WorkoutExercise squat = exerciseNamed("squat");
  for (const char* label : {"Knees out", "Chest up"}) {
    api::workout::ExerciseCue cue;
    cue.label = label;
    squat.exerciseData.exerciseCues.push_back(cue);
  }
  api::workout::WorkoutExercise lunge = exerciseNamed("lunge");
  lunge.exerciseData.exerciseAudioNameUrl = "https://media.example/lunge-name.mp3";

  const WorkoutSessionValue first =
      valueOf(WorkoutSessionState{ShowExercise{squat, workout, 1, 1, 2, "warm up", lunge}});
  EXPECT_EQ(first.formTips, (QStringList{"Knees out", "Chest up"}));
  EXPECT_EQ(first.upcomingClips,
            (QStringList{"https://media.example/lunge.mp4", "https://media.example/lunge-name.mp3"}));
  EXPECT_EQ(first.workoutExercise.exerciseData.name, "squat");
  EXPECT_EQ(first.workoutTemplateBody.workoutName, "test session");
  EXPECT_EQ(first.currentBlocName, "warm up");
  EXPECT_EQ(first.movesToGo, 1);

  const WorkoutSessionValue last =
      valueOf(WorkoutSessionState{ShowExercise{lunge, workout, 0, 2, 2, "warm up", std::nullopt}});
  EXPECT_TRUE(last.upcomingClips.isEmpty());
  EXPECT_TRUE(last.formTips.isEmpty());
}

}  // namespace
}  // namespace kest::test
