// One answer the user has stored for an assessment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kest::api {

using Json = nlohmann::ordered_json;

struct UserAssessmentValue {
  std::int64_t id = 0;
  std::string userId;
  std::int64_t kestUserId = 0;
  std::int64_t partnerId = 0;
  std::int64_t assessmentId = 0;
  // A one-sided answer sets `value`; a bilateral one sets the two sides.
  std::optional<std::string> value;
  std::optional<std::string> leftValue;
  std::optional<std::string> rightValue;

  [[nodiscard]] static UserAssessmentValue fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const UserAssessmentValue&) const = default;
};

}  // namespace kest::api

template <>
struct std::hash<kest::api::UserAssessmentValue> {
  std::size_t operator()(const kest::api::UserAssessmentValue& value) const;
};
