#include "features/workouts/buildr_session_input_controller.h"

#include "repositories/repository_holders.h"

namespace kest::features::workouts {

const state::ControllerHolder<BuildrSessionInputController> buildrSessionInputControllerProvider =
    state::controller<BuildrSessionInputController>("buildrSessionInputControllerProvider");

const state::Holder<bool> validWorkoutBuildrProvider =
    state::computed<bool>("validWorkoutBuildrProvider", [](const state::Ref& ref) {
      const auto questionnaire = ref.watch(buildrSessionInputControllerProvider);
      const auto* questions = questionnaire.value();
      // The questionnaire always has four questions; nothing loaded means nothing chosen.
      return questions != nullptr && countSelected(*questions) >= kQuestionCount;
    });

QCoro::Task<std::vector<WorkoutQuestion>> BuildrSessionInputController::build() {
  // Watched, so a new repository builds the questionnaire afresh, with nothing selected.
  const auto repository = ref().watch(repositories::workoutRepositoryProvider);
  const auto attributes = co_await repository->fetchTemplateAttributes();
  const auto equipment = co_await repository->fetchEquipment();
  co_return makeQuestions(attributes, equipment);
}

void BuildrSessionInputController::toggleAnswer(std::int64_t questionId, std::int64_t answerId) {
  const auto& current = state();
  if (current.hasError()) (void)current.requireValue();
  if (!current.hasValue()) return;
  auto questions = workouts::toggleAnswer(*current.value(), questionId, answerId);
  setState(current.isLoading() ? state::LoadState<std::vector<WorkoutQuestion>>::loading(
                                     std::move(questions))
                               : state::LoadState<std::vector<WorkoutQuestion>>::data(
                                     std::move(questions)));
}

std::vector<WorkoutQuestion> BuildrSessionInputController::currentQuestions() const {
  // Asks for a value, not for finished loading, so questions kept during a reload still count.
  if (!hasState() || !state().hasValue()) return {};
  return *state().value();
}

OrderedQuery BuildrSessionInputController::selected() const {
  return selectedAttributes(currentQuestions());
}

OrderedQuery BuildrSessionInputController::selectedEquipment() const {
  return workouts::selectedEquipment(currentQuestions());
}

}  // namespace kest::features::workouts
