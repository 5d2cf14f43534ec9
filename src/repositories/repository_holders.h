// The holders of the repositories. The plain-client repositories are rebuilt with the plain
// client; the options-based ones read their client afresh at every call.
#pragma once

#include <memory>

#include "repositories/assessments_repository.h"
#include "repositories/health_score_repository.h"
#include "repositories/prescriptions_repository.h"
#include "repositories/workout_repository.h"
#include "state/container.h"

namespace kest::repositories {

// Computed, lives for the module; a new repository around each new apiClientProvider client.
extern const state::Holder<std::shared_ptr<AssessmentsRepository>> assessmentsRepositoryProvider;

// Computed, lives for the module; a new repository around each new apiClientProvider client.
extern const state::Holder<std::shared_ptr<PrescriptionsRepository>>
    prescriptionsRepositoryProvider;

// Computed, lives for the module once created; one repository bound to the container.
extern const state::Holder<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider;

// Computed, discarded when unwatched; one repository bound to the container.
extern const state::Holder<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider;

}  // namespace kest::repositories
