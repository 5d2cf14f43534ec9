// The merge behind the assessment list: stored answers marked on the assessments, and the
// categories' rows built from series and single assessments.
#pragma once

#include <vector>

#include "api/records/assessment.h"
#include "api/records/assessment_list.h"
#include "api/records/assessments_dimensions.h"
#include "api/records/user_assessment_value.h"

namespace kest::repositories {

// The assessments in the same order, each with `hasUserData` true exactly when some stored
// value belongs to it.
[[nodiscard]] std::vector<api::Assessment> withUserData(
    std::vector<api::Assessment> assessments, const std::vector<api::UserAssessmentValue>& values);

// One category per backend category, in the backend's order: a row per series when the
// category has series, else a row per assessment with a thumbnail. Without any category, one
// unnamed category holds every assessment. Nothing is sorted.
[[nodiscard]] std::vector<api::assessments_repository::AssessmentCategory> assessmentCategoriesOf(
    const std::vector<api::Assessment>& assessments,
    const std::vector<api::AssessmentCategory>& categories);

}  // namespace kest::repositories
