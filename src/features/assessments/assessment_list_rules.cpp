/*
 * Plain look-ups over the categorised list, walked in list order with no state kept between calls.
 * The two searches stop at the first match, so when an id occurs twice the earlier row decides.
 */
#include "features/assessments/assessment_list_rules.h"

#include <algorithm>

namespace kest::features::assessments {

AssessmentsCounter countOf(const std::vector<AssessmentCategory>& categories) {
  AssessmentsCounter counter;
  for (const auto& category : categories) {
    for (const auto& row : category.assessmentInfos) {
      ++counter.total;
      if (row.isComplete) ++counter.completed;
    }
  }
  return counter;
}

std::optional<std::int64_t> nextAssessmentIdIn(const std::vector<AssessmentCategory>& categories,
                                               std::int64_t assessmentId) {
  const auto isTheRow = [assessmentId](const AssessmentInfo& row) {
    return row.assessmentId == assessmentId;
  };
  // With rows 4 and 7 in one category and 9 in the next, id 4 gives 7 and id 7 gives none: the
  // search ends in the category that holds the row.
  for (const auto& category : categories) {
    const auto& rows = category.assessmentInfos;
    const auto row = std::find_if(rows.begin(), rows.end(), isTheRow);
    if (row == rows.end()) continue;
    // The position of the single-assessment row itself: a series row that happens to carry the
    // same id must not decide where the assessment stands.
    const auto next = row + 1;
    if (next == rows.end()) return std::nullopt;
    return next->assessmentId;
  }
  return std::nullopt;
}

// The result points into `categories`, so it is valid only while that vector lives unchanged.
const AssessmentInfo* seriesRowOf(const std::vector<AssessmentCategory>& categories,
                                  std::int64_t serieId) {
  for (const auto& category : categories)
    for (const auto& row : category.assessmentInfos)
      if (row.serieId == serieId) return &row;
  return nullptr;
}

}  // namespace kest::features::assessments
