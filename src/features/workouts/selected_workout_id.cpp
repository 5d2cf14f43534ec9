/*
 * Creates the holder of the chosen template id, with module lifetime instead of the default.
 */
#include "features/workouts/selected_workout_id.h"

namespace kest::features::workouts {

const state::ControllerHolder<SelectedWorkoutId> selectedWorkoutIdProvider =
    state::controller<SelectedWorkoutId>("selectedWorkoutIdProvider", state::Lifetime::Module);

}  // namespace kest::features::workouts
