// An assessment as the backend describes it, with its answer options and answer control.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api {

using Json = nlohmann::ordered_json;

// The control an assessment is answered with.
enum class AssessmentType { dropdown, videoSlider, multipleChoice, discreteSlider };

// "Drop-down", "Video-Slider", "Multiple Choice", "Discrete slider".
[[nodiscard]] std::string_view toWireString(AssessmentType type);
// Exact match only: "Dropdown" or "drop-down" give nothing.
[[nodiscard]] std::optional<AssessmentType> assessmentTypeFromWire(std::string_view text);
// "AssessmentType.dropdown" and so on.
[[nodiscard]] std::string toString(AssessmentType type);

// One answer option of an assessment.
struct AvailableAssessmentValue {
  std::int64_t id = 0;
  std::string description;
  std::int64_t assessmentId = 0;
  std::string value;  // the answer text stored and submitted
  std::string assessmentValueImage;

  [[nodiscard]] static AvailableAssessmentValue fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const AvailableAssessmentValue&) const = default;
};

struct Assessment {
  std::int64_t id = 0;
  std::int64_t partnerId = 0;
  std::string label;
  std::string assessmentThumbnail;
  std::string assessmentVideo;
  AssessmentType assessmentType = AssessmentType::dropdown;
  std::optional<std::int64_t> assessmentSeriesId;
  std::optional<std::int64_t> assessmentCategoryId;
  std::vector<std::string> cues;
  std::string description;
  std::vector<AvailableAssessmentValue> availableAssessmentValues;
  bool isBilateral = false;  // answered twice: left side, then right side
  // Never on the wire: the repository sets it when the user has a stored answer.
  bool hasUserData = false;
  std::string assessmentQuestion;
  std::string answeringDirections;
  std::int64_t subAssessmentOrder = 0;
  std::optional<std::int64_t> primaryAssessmentId;

  [[nodiscard]] static Assessment fromJson(const Json& object);
  // Sixteen keys: everything but hasUserData.
  [[nodiscard]] Json toJson() const;

  bool operator==(const Assessment&) const = default;
};

}  // namespace kest::api

template <>
struct std::hash<kest::api::AvailableAssessmentValue> {
  std::size_t operator()(const kest::api::AvailableAssessmentValue& value) const;
};

template <>
struct std::hash<kest::api::Assessment> {
  std::size_t operator()(const kest::api::Assessment& value) const;
};
