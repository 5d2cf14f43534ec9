// The session builder's questions and answers. Built in memory, so they are written to JSON but
// never read from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api::workout {

using Json = nlohmann::ordered_json;

struct QuestionAnswer {
  std::int64_t id = 0;
  std::int64_t questionId = 0;
  std::string description;  // shown to the user
  std::string value;        // sent to the backend
  bool selected = false;

  [[nodiscard]] Json toJson() const;

  bool operator==(const QuestionAnswer&) const = default;
};

struct WorkoutQuestion {
  std::int64_t id = 0;
  std::string question;
  std::vector<QuestionAnswer> answers;
  bool expanded = false;
  bool multipleChoice = false;
  std::string type;             // the question's short title
  std::string icon;             // asset path of an SVG icon
  std::string answersSelected;  // descriptions of the selected answers, one per line

  [[nodiscard]] Json toJson() const;

  bool operator==(const WorkoutQuestion&) const = default;
};

}  // namespace kest::api::workout

template <>
struct std::hash<kest::api::workout::QuestionAnswer> {
  std::size_t operator()(const kest::api::workout::QuestionAnswer& value) const;
};

template <>
struct std::hash<kest::api::workout::WorkoutQuestion> {
  std::size_t operator()(const kest::api::workout::WorkoutQuestion& value) const;
};
