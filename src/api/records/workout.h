// A workout the backend generated for the user: its body, blocks and exercises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/records/date_time.h"
#include "api/records/exercise_data.h"

namespace kest::api::workout {

using Json = nlohmann::ordered_json;

// One exercise as sent inside a block. Every key but "block_name" must be present with its exact
// JSON type, apart from "exercise_id", which takes two forms.
struct WorkoutExercise {
  std::int64_t reps = 0;
  std::int64_t rest = 0;
  std::int64_t sets = 0;
  std::int64_t duration = 0;  // seconds
  bool isAmrap = false;
  bool isTimed = false;
  std::int64_t exerciseId = 0;  // a number or numeric text on the wire; written as text
  std::string exerciseType;
  ExerciseData exerciseData;
  // No value when the key is missing or null; WorkoutBlock::blockName is a separate field with a
  // required key.
  std::optional<std::string> blockName;

  [[nodiscard]] static WorkoutExercise fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const WorkoutExercise&) const = default;
};

// Run as a whole numberOfRepetitions times over: every exercise in order, then all again.
struct WorkoutBlock {
  std::vector<WorkoutExercise> workoutExercises;  // under the key "exercises"
  std::string blockName;
  std::int64_t numberOfRepetitions = 0;
  // Becomes "" when the key is missing or null, and is then written back as "".
  std::string blockDescription;

  [[nodiscard]] static WorkoutBlock fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const WorkoutBlock&) const = default;
};

// Owns its blocks by value, so copying a body copies every block and exercise in it.
struct WorkoutTemplateBody {
  std::string workoutName;
  std::vector<WorkoutBlock> workoutBlocks;
  std::int64_t workoutDuration = 0;  // minutes
  std::string workoutModality;
  std::string workoutDescription;
  std::string workoutAreaOfBody;
  // Empty when the key is missing or null; one element that is not text refuses the list.
  std::vector<std::string> requiredEquipmentLabels;

  [[nodiscard]] static WorkoutTemplateBody fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const WorkoutTemplateBody&) const = default;
};

// The outermost record: reading it reads the whole tree below, and all five keys are required.
struct Workout {
  std::int64_t id = 0;
  WorkoutTemplateBody workoutTemplateBody;
  std::int64_t partnerId = 0;
  DateTime createdAt;
  DateTime updatedAt;

  [[nodiscard]] static Workout fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const Workout&) const = default;
};

}  // namespace kest::api::workout

// Together with operator== these specialisations let the records serve as keys in unordered
// containers. They stand outside kest because std::hash can be specialised only from std or the
// global namespace.
template <>
struct std::hash<kest::api::workout::WorkoutExercise> {
  std::size_t operator()(const kest::api::workout::WorkoutExercise& value) const;
};

template <>
struct std::hash<kest::api::workout::WorkoutBlock> {
  std::size_t operator()(const kest::api::workout::WorkoutBlock& value) const;
};

template <>
struct std::hash<kest::api::workout::WorkoutTemplateBody> {
  std::size_t operator()(const kest::api::workout::WorkoutTemplateBody& value) const;
};

template <>
struct std::hash<kest::api::workout::Workout> {
  std::size_t operator()(const kest::api::workout::Workout& value) const;
};
