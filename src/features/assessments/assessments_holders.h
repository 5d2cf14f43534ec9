// The holders behind the assessment pages: the categorised list of the current user, its
// completion count, the assessment offered after another one, and one assessment by id. All are
// discarded when no page watches them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "api/records/assessment.h"
#include "features/assessments/assessment_list_rules.h"
#include "state/container.h"

namespace kest::features::assessments {

// Reloads only when the user id changes (or after an invalidation, as a submission does).
extern const state::Holder<state::LoadState<std::vector<AssessmentCategory>>> assessmentsProvider;

// 0/0 while the list loads, also while it reloads with the earlier list still held, and on error.
extern const state::Holder<AssessmentsCounter> assessmentsCounterProvider;

// None while no page has the list (it is never loaded from here), while it loads or failed.
extern const state::Family<state::Holder<std::optional<std::int64_t>>, std::int64_t>
    nextAssessmentIdProvider;

// A missing assessment (404) or any failure is the error GetAssessmentFailure.
extern const state::Family<state::Holder<state::LoadState<api::Assessment>>, std::int64_t>
    getAssessmentProvider;

}  // namespace kest::features::assessments
