// The usage counters returned to the host when the user leaves the module.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kest::module {

struct UsageData {
  int assessmentsStarted = 0;
  int assessmentsSubmitted = 0;
  int exercisesViewed = 0;  // never counted; always 0
  int workoutsStarted = 0;
  int workoutsCompleted = 0;

  struct Changes {
    std::optional<int> assessmentsStarted = std::nullopt;
    std::optional<int> assessmentsSubmitted = std::nullopt;
    std::optional<int> workoutsCompleted = std::nullopt;
    std::optional<int> workoutsStarted = std::nullopt;
  };
  // Replaces the given counters; exercisesViewed is 0 in every copy.
  [[nodiscard]] UsageData copyWith(const Changes& changes) const;

  // The five counters under their host keys, in the order the host expects.
  [[nodiscard]] nlohmann::ordered_json toMap() const;
  // The JSON text of toMap(): the argument of "receiveResult".
  [[nodiscard]] std::string toJson() const;
  [[nodiscard]] std::string toString() const;

  // exercisesViewed takes no part: it is always 0.
  bool operator==(const UsageData& other) const {
    return assessmentsStarted == other.assessmentsStarted &&
           assessmentsSubmitted == other.assessmentsSubmitted &&
           workoutsStarted == other.workoutsStarted && workoutsCompleted == other.workoutsCompleted;
  }
};

}  // namespace kest::module

template <>
struct std::hash<kest::module::UsageData> {
  std::size_t operator()(const kest::module::UsageData& data) const;
};
