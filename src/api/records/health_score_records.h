// The body segments the backend flags for the user, and the health-score page's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api::health_score {

using Json = nlohmann::ordered_json;

struct UserBodyFlag {
  std::int64_t bodySegmentId = 0;
  std::string status;  // the page colours "RED", "GREEN" and "YELLOW"; any other text is kept
  std::string label;

  [[nodiscard]] static UserBodyFlag fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const UserBodyFlag&) const = default;
};

// No JSON form: the controller builds it from the score and the flags.
struct HealthScoreState {
  std::int64_t score = 0;                   // out of 100
  std::vector<UserBodyFlag> userBodyFlags;  // the flags shown now: the short or the full list
  std::int64_t totalBodyFlags = 0;          // the size of the full list

  bool operator==(const HealthScoreState&) const = default;
};

}  // namespace kest::api::health_score

template <>
struct std::hash<kest::api::health_score::UserBodyFlag> {
  std::size_t operator()(const kest::api::health_score::UserBodyFlag& value) const;
};

template <>
struct std::hash<kest::api::health_score::HealthScoreState> {
  std::size_t operator()(const kest::api::health_score::HealthScoreState& value) const;
};
