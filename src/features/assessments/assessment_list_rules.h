// What the assessment pages read off the categorised list: the completion count, the assessment
// offered after another one, and a series row by id.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "api/records/assessment_list.h"

namespace kest::features::assessments {

using api::assessments_repository::AssessmentCategory;
using api::assessments_repository::AssessmentInfo;

struct AssessmentsCounter {
  int completed = 0;
  int total = 0;

  bool operator==(const AssessmentsCounter&) const = default;
};

// Rows over all categories, series and single assessments alike; completed counts `isComplete`.
[[nodiscard]] AssessmentsCounter countOf(const std::vector<AssessmentCategory>& categories);

// The single assessment right after the row of `assessmentId` in that row's category; none when
// the row is the category's last, when the next row is a series, or when the list holds no
// single-assessment row for the id (the list changed on the server since the page opened).
[[nodiscard]] std::optional<std::int64_t> nextAssessmentIdIn(
    const std::vector<AssessmentCategory>& categories, std::int64_t assessmentId);

// The first row of any category whose serieId is `serieId`; null when there is none.
[[nodiscard]] const AssessmentInfo* seriesRowOf(const std::vector<AssessmentCategory>& categories,
                                                std::int64_t serieId);

}  // namespace kest::features::assessments
