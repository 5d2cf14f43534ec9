// The exercises prescribed to the user, grouped by body segment, with their form tips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api::prescription {

using Json = nlohmann::ordered_json;

// A form tip of a prescribed exercise (the workout feature has its own, richer cue).
struct ExerciseCue {
  std::int64_t id = 0;
  std::int64_t exerciseId = 0;
  std::string label;

  [[nodiscard]] static ExerciseCue fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const ExerciseCue&) const = default;
};

struct PrescribedExercise {
  std::int64_t id = 0;
  std::string name;
  bool isBilateral = false;
  std::int64_t recommendedDuration = 0;  // seconds
  std::string exerciseVideo;             // media URLs, "" when the backend has none
  std::string exerciseImage;
  std::string exerciseAudioCue;
  std::string exerciseAudioName;
  std::vector<ExerciseCue> exerciseCues;

  [[nodiscard]] static PrescribedExercise fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const PrescribedExercise&) const = default;
};

struct BodySegmentExercise {
  std::int64_t bodySegmentId = 0;
  std::string status;
  std::string label;  // the segment's display name
  // On the wire under "prescribed_execises", spelled so in both directions.
  std::vector<PrescribedExercise> prescribedExercises;

  [[nodiscard]] static BodySegmentExercise fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const BodySegmentExercise&) const = default;
};

}  // namespace kest::api::prescription

template <>
struct std::hash<kest::api::prescription::ExerciseCue> {
  std::size_t operator()(const kest::api::prescription::ExerciseCue& value) const;
};

template <>
struct std::hash<kest::api::prescription::PrescribedExercise> {
  std::size_t operator()(const kest::api::prescription::PrescribedExercise& value) const;
};

template <>
struct std::hash<kest::api::prescription::BodySegmentExercise> {
  std::size_t operator()(const kest::api::prescription::BodySegmentExercise& value) const;
};
