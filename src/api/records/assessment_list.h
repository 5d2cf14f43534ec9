// The rows of the assessment list that the assessments repository builds: one per series or
// per single assessment, grouped into categories. No JSON form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/records/assessment.h"

namespace kest::api::assessments_repository {

struct AssessmentInfo {
  std::int64_t id = 0;  // the series id or the assessment id
  std::string name;     // series name or assessment label
  std::int64_t order = 0;
  std::string description;
  std::string thumbnailUrl;
  bool isComplete = false;
  std::optional<std::int64_t> serieId;       // set for a series row
  std::optional<std::int64_t> assessmentId;  // set for a single-assessment row
  std::vector<Assessment> assessments;       // the series' assessments; empty for a single one

  // A row is identified by what it shows: `assessments` takes no part.
  bool operator==(const AssessmentInfo& other) const;
};

struct AssessmentCategory {
  std::int64_t id = 0;
  std::string name;
  std::int64_t order = 0;
  std::vector<AssessmentInfo> assessmentInfos;

  bool operator==(const AssessmentCategory&) const = default;
};

}  // namespace kest::api::assessments_repository

template <>
struct std::hash<kest::api::assessments_repository::AssessmentInfo> {
  std::size_t operator()(const kest::api::assessments_repository::AssessmentInfo& value) const;
};

template <>
struct std::hash<kest::api::assessments_repository::AssessmentCategory> {
  std::size_t operator()(const kest::api::assessments_repository::AssessmentCategory& value) const;
};
