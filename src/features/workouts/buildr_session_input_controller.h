// The session builder's questionnaire: built from the backend's attributes and equipment, changed
// by taps, and read for the workout request. The build action is enabled by
// validWorkoutBuildrProvider.
#pragma once

#include <vector>

#include "features/workouts/builder_questions.h"
#include "state/container.h"

namespace kest::features::workouts {

class BuildrSessionInputController
    : public state::AsyncController<std::vector<WorkoutQuestion>> {
 public:
  // Attributes first, then equipment, one after the other.
  QCoro::Task<std::vector<WorkoutQuestion>> build() override;

  // Applies a tap. A questionnaire still loading for the first time is left alone; a failed one
  // raises its error again.
  void toggleAnswer(std::int64_t questionId, std::int64_t answerId);
  // Empty while nothing is loaded.
  [[nodiscard]] OrderedQuery selected() const;
  [[nodiscard]] OrderedQuery selectedEquipment() const;

 private:
  [[nodiscard]] std::vector<WorkoutQuestion> currentQuestions() const;
};

extern const state::ControllerHolder<BuildrSessionInputController>
    buildrSessionInputControllerProvider;

// True once as many answers are selected as there are questions, whichever they belong to.
extern const state::Holder<bool> validWorkoutBuildrProvider;

}  // namespace kest::features::workouts
