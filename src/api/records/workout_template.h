// Ready-made sessions as the backend lists them, the categories that group them, and the choices
// offered for generating a workout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api::workout {

using Json = nlohmann::ordered_json;

struct WorkoutTemplate {
  std::int64_t id = 0;
  std::string name;
  std::int64_t numExercises = 0;
  std::string linkToImage;
  std::string modality;
  std::int64_t duration = 0;  // minutes
  std::string areaOfBody;
  std::vector<std::int64_t> equipmentNeeded;  // equipment ids
  std::vector<std::string> tags;
  std::string description;

  [[nodiscard]] static WorkoutTemplate fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const WorkoutTemplate&) const = default;
};

// Categories come from the host configuration; their templates are filled in afterwards.
struct WorkoutCategory {
  std::string name;
  std::vector<std::string> tags;
  std::vector<WorkoutTemplate> workoutTemplates;

  [[nodiscard]] static WorkoutCategory fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const WorkoutCategory&) const = default;
};

// Its keys are capitalised on the wire: "Modality", "Duration", "Area_of_body".
struct TemplateAttributes {
  std::vector<std::string> modality;
  std::vector<std::int64_t> duration;  // minutes
  std::vector<std::string> areaOfBody;

  [[nodiscard]] static TemplateAttributes fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const TemplateAttributes&) const = default;
};

}  // namespace kest::api::workout

template <>
struct std::hash<kest::api::workout::WorkoutTemplate> {
  std::size_t operator()(const kest::api::workout::WorkoutTemplate& value) const;
};

template <>
struct std::hash<kest::api::workout::WorkoutCategory> {
  std::size_t operator()(const kest::api::workout::WorkoutCategory& value) const;
};

template <>
struct std::hash<kest::api::workout::TemplateAttributes> {
  std::size_t operator()(const kest::api::workout::TemplateAttributes& value) const;
};
