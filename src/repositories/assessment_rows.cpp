/*
 * Builds the rows of the assessment list from data already fetched; nothing here does any I/O.
 * withUserData has to run first, because the rows take their completion from the hasUserData flags
 * it sets. assessmentCategoriesOf then turns each category into rows, by series or by single
 * assessment, keeping the order of its input.
 */
#include "repositories/assessment_rows.h"

#include <algorithm>

namespace kest::repositories {

using api::Assessment;
using api::assessments_repository::AssessmentCategory;
using api::assessments_repository::AssessmentInfo;

namespace {

// A row for one assessment carries assessmentId and no serieId, the reverse of a series row, so
// the two kinds can be told apart.
AssessmentInfo singleAssessmentRow(const Assessment& assessment) {
  return {
      .id = assessment.id,
      .name = assessment.label,
      .order = 0,
      .description = assessment.description,
      .thumbnailUrl = assessment.assessmentThumbnail,
      .isComplete = assessment.hasUserData,
      .serieId = std::nullopt,
      .assessmentId = assessment.id,
      .assessments = {},
  };
}

AssessmentInfo seriesRow(const api::AssessmentSerie& serie,
                         const std::vector<Assessment>& assessments) {
  std::vector<Assessment> members;
  // Members are copied in list order. A series that matches no assessment still gets its row, with
  // an empty member list.
  std::copy_if(assessments.begin(), assessments.end(), std::back_inserter(members),
               [&](const Assessment& a) { return a.assessmentSeriesId == serie.id; });
  // One answered member is enough: flags false, true, false give a complete series. With no
  // members any_of is false, so an empty series is incomplete.
  const bool complete = std::any_of(members.begin(), members.end(),
                                    [](const Assessment& a) { return a.hasUserData; });
  return {
      .id = serie.id,
      .name = serie.name,
      .order = serie.order,
      .description = serie.description,
      .thumbnailUrl = serie.thumbnailUrl,
      .isComplete = complete,
      .serieId = serie.id,
      .assessmentId = std::nullopt,
      .assessments = std::move(members),
  };
}

std::vector<AssessmentInfo> rowsOf(const api::AssessmentCategory& category,
                                   const std::vector<Assessment>& assessments) {
  std::vector<AssessmentInfo> rows;
  // Once a category has series, only those series make rows; an assessment that belongs to none of
  // them does not appear in this category.
  if (!category.assessmentSeries.empty()) {
    for (const auto& serie : category.assessmentSeries)
      rows.push_back(seriesRow(serie, assessments));
    return rows;
  }
  // A category without series lists every assessment that has a picture, whatever its category.
  for (const auto& assessment : assessments)
    if (!assessment.assessmentThumbnail.empty()) rows.push_back(singleAssessmentRow(assessment));
  return rows;
}

}  // namespace

std::vector<Assessment> withUserData(std::vector<Assessment> assessments,
                                     const std::vector<api::UserAssessmentValue>& values) {
  // The flag is overwritten, not only raised, so an old true is cleared when no value matches.
  // With values for assessments 3 and 5, the list 3, 4, 5 becomes true, false, true.
  for (auto& assessment : assessments)
    assessment.hasUserData = std::any_of(
        values.begin(), values.end(),
        [&](const api::UserAssessmentValue& value) { return value.assessmentId == assessment.id; });
  return assessments;
}

std::vector<AssessmentCategory> assessmentCategoriesOf(
    const std::vector<Assessment>& assessments,
    const std::vector<api::AssessmentCategory>& categories) {
  // This fallback takes assessments without a thumbnail as well, unlike the rows of a category
  // without series.
  if (categories.empty()) {
    AssessmentCategory everything{.id = 0, .name = "", .order = 0, .assessmentInfos = {}};
    for (const auto& assessment : assessments)
      everything.assessmentInfos.push_back(singleAssessmentRow(assessment));
    return {everything};
  }
  std::vector<AssessmentCategory> result;
  for (const auto& category : categories)
    result.push_back({
        .id = category.id,
        .name = category.name,
        .order = category.order,
        .assessmentInfos = rowsOf(category, assessments),
    });
  return result;
}

}  // namespace kest::repositories
