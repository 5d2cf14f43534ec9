// The ready-made template the next workout is generated from; absent for the questionnaire.
// Its holders set the value directly (setState); invalidating it makes it absent again.
#pragma once

#include <cstdint>
#include <optional>

#include "state/container.h"

namespace kest::features::workouts {

class SelectedWorkoutId : public state::Controller<std::optional<std::int64_t>> {
 public:
  std::optional<std::int64_t> build() override { return std::nullopt; }
};

// Lives as long as the module.
extern const state::ControllerHolder<SelectedWorkoutId> selectedWorkoutIdProvider;

}  // namespace kest::features::workouts
