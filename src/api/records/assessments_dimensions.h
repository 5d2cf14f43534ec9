// How the backend groups assessments: series, and categories holding series.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api {

using Json = nlohmann::ordered_json;

// A series of assessments answered one after another.
struct AssessmentSerie {
  std::int64_t id = 0;
  std::string name;
  std::int64_t order = 0;
  std::string description;
  std::string thumbnailUrl;

  [[nodiscard]] static AssessmentSerie fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const AssessmentSerie&) const = default;
};

// A category as the backend sends it; the assessment list works with the repository's own
// category (assessment_list.h), which holds list rows instead of series.
struct AssessmentCategory {
  std::int64_t id = 0;
  std::string name;
  std::int64_t order = 0;
  std::vector<AssessmentSerie> assessmentSeries;

  [[nodiscard]] static AssessmentCategory fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const AssessmentCategory&) const = default;
};

struct AssessmentsDimensions {
  std::vector<AssessmentSerie> assessmentSeries;
  std::vector<AssessmentCategory> assessmentCategories;

  [[nodiscard]] static AssessmentsDimensions fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const AssessmentsDimensions&) const = default;
};

}  // namespace kest::api

template <>
struct std::hash<kest::api::AssessmentSerie> {
  std::size_t operator()(const kest::api::AssessmentSerie& value) const;
};

template <>
struct std::hash<kest::api::AssessmentCategory> {
  std::size_t operator()(const kest::api::AssessmentCategory& value) const;
};

template <>
struct std::hash<kest::api::AssessmentsDimensions> {
  std::size_t operator()(const kest::api::AssessmentsDimensions& value) const;
};
