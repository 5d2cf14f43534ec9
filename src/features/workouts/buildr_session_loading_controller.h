// Obtains the workout the overview shows and the runner runs: generated from the questionnaire's
// answers, or from the chosen ready-made template when one is selected.
#pragma once

#include <functional>
#include <memory>

#include "api/query_parameters.h"
#include "api/records/workout.h"
#include "features/workouts/builder_questions.h"
#include "state/container.h"

namespace kest::features::workouts {

using api::workout::Workout;

class BuildrSessionLoadingController : public state::AsyncController<Workout> {
 public:
  // Takes the answers now, waits, starts the questionnaire over, then asks the backend. A build
  // discarded or superseded meanwhile drops its result.
  QCoro::Task<Workout> build() override;
};

extern const state::ControllerHolder<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider;

// The exercises of the workout's blocks, each counted once; 0 while loading or failed.
extern const state::Holder<int> totalWorkoutExercisesCountProvider;

// The pause before the workout is requested (two seconds); tests replace it.
using BuildWait = std::function<QCoro::Task<>()>;
extern const state::Holder<std::shared_ptr<const BuildWait>> buildrSessionWaitProvider;

}  // namespace kest::features::workouts
