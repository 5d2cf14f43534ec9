// A workout exercise's own data: its media, equipment and form tips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/records/date_time.h"

namespace kest::api::workout {

using Json = nlohmann::ordered_json;

// A piece of equipment known to the backend.
struct Equipment {
  std::int64_t id = 0;
  std::string label;

  [[nodiscard]] static Equipment fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const Equipment&) const = default;
};

// A form tip of a workout exercise (prescriptions have a plainer cue of their own).
struct ExerciseCue {
  std::int64_t id = 0;
  std::int64_t exerciseId = 0;
  std::string label;
  DateTime createdAt;
  DateTime updatedAt;

  [[nodiscard]] static ExerciseCue fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const ExerciseCue&) const = default;
};

// Every key is optional, so an empty object is a valid exercise.
struct ExerciseData {
  std::int64_t id = 0;
  std::string name;
  bool isBilateral = false;
  std::vector<std::string> tags;
  std::int64_t recommendedDuration = 0;
  std::string exerciseVideoUrl;
  std::string exerciseImageUrl;
  std::vector<Equipment> exerciseEquipment;
  std::vector<ExerciseCue> exerciseCues;
  std::string exerciseAudioCueUrl;   // the spoken form tip
  std::string exerciseAudioNameUrl;  // the spoken exercise name

  [[nodiscard]] static ExerciseData fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  // The labels of exerciseCues, in order.
  [[nodiscard]] std::vector<std::string> getExerciseCues() const;

  bool operator==(const ExerciseData&) const = default;
};

}  // namespace kest::api::workout

template <>
struct std::hash<kest::api::workout::Equipment> {
  std::size_t operator()(const kest::api::workout::Equipment& value) const;
};

template <>
struct std::hash<kest::api::workout::ExerciseCue> {
  std::size_t operator()(const kest::api::workout::ExerciseCue& value) const;
};

template <>
struct std::hash<kest::api::workout::ExerciseData> {
  std::size_t operator()(const kest::api::workout::ExerciseData& value) const;
};
