// Workouts made of named blocks, for the loading and session tests.
#pragma once

#include <string>
#include <vector>

#include "api/records/workout.h"

namespace kest::test {

// Turns short lists of block and exercise names into a full workout record, with one block per
// sample in the given order.
struct BlockSample {
  std::string name;
  std::vector<std::string> exercises;  // exercise names
  std::int64_t repetitions = 1;
};

// Exercises differ only in their name and the video address made from it.
inline api::workout::WorkoutExercise exerciseNamed(const std::string& name) {
  api::workout::WorkoutExercise exercise;
  exercise.duration = 30;
  exercise.exerciseType = "timed";
  exercise.exerciseData.name = name;
  exercise.exerciseData.exerciseVideoUrl = "https://media.example/" + name + ".mp4";
  return exercise;
}

// Zero repetitions and empty exercise lists are passed on unchanged, and samples sharing a name
// stay separate blocks, so tests can build these edge cases.
inline api::workout::Workout workoutOf(const std::vector<BlockSample>& blocks) {
  api::workout::Workout workout;
  workout.id = 9;
  workout.workoutTemplateBody.workoutName = "test session";
  for (const auto& sample : blocks) {
    api::workout::WorkoutBlock block;
    block.blockName = sample.name;
    block.numberOfRepetitions = sample.repetitions;
    for (const auto& name : sample.exercises) block.workoutExercises.push_back(exerciseNamed(name));
    workout.workoutTemplateBody.workoutBlocks.push_back(block);
  }
  return workout;
}

}  // namespace kest::test
