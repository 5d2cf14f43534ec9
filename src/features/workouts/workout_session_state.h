// Where a running workout stands: a block's phase screen, the pause before an exercise, the
// exercise itself, or the completed session. Screens read it with std::visit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>


#include "api/records/workout.h"

namespace kest::features::workouts {

using api::workout::WorkoutBlock;
using api::workout::WorkoutExercise;

struct ShowPhase {
  int seconds = 5;
  int currentBlock = 1;  // 1-based
  int totalBlocks = 0;
  WorkoutBlock block;
  bool operator==(const ShowPhase&) const = default;
};

struct ComingUp {
  int seconds = 5;
  WorkoutExercise workoutExercise;
  api::workout::Workout workout;
  int currentNumberExercise = 1;  // 1-based
  int totalExercises = 0;
  bool operator==(const ComingUp&) const = default;
};

struct ShowExercise {
  WorkoutExercise workoutExercise;
  api::workout::Workout workout;
  int movesToGo = 0;
  int currentNumberExercise = 1;  // 1-based
  int totalExercises = 0;
  std::string currentBlocName;
  std::optional<WorkoutExercise> nextExercise;  // the exercise after this one, if any
  bool operator==(const ShowExercise&) const = default;
};

struct SessionComplete {
  int seconds = 5;
  api::workout::Workout workout;
  int totalExercises = 0;
  bool operator==(const SessionComplete&) const = default;
};

using WorkoutSessionState = std::variant<ShowPhase, ComingUp, ShowExercise, SessionComplete>;

}  // namespace kest::features::workouts

template <>
struct std::hash<kest::features::workouts::ShowPhase> {
  std::size_t operator()(const kest::features::workouts::ShowPhase& value) const;
};
template <>
struct std::hash<kest::features::workouts::ComingUp> {
  std::size_t operator()(const kest::features::workouts::ComingUp& value) const;
};
template <>
struct std::hash<kest::features::workouts::ShowExercise> {
  std::size_t operator()(const kest::features::workouts::ShowExercise& value) const;
};
template <>
struct std::hash<kest::features::workouts::SessionComplete> {
  std::size_t operator()(const kest::features::workouts::SessionComplete& value) const;
};
