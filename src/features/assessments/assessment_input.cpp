#include "features/assessments/assessment_input.h"

#include "features/assessments/answer_submission.h"
#include "features/assessments/assessments_holders.h"

namespace kest::features::assessments {

const state::Family<state::ControllerHolder<AssessmentInput>, std::int64_t>
    assessmentInputProvider =
        state::controllerFamily<AssessmentInput, std::int64_t>("assessmentInputProvider");

api::AssessmentAnswers AssessmentInputState::mapValues() const {
  api::AssessmentAnswers map = api::AssessmentAnswers::object();
  const std::string key = std::to_string(assessment.id);
  // For id 7, the answers "3" and "5" give {"7": {"left_value": "3", "right_value": "5"}}; a
  // single "3" gives {"7": "3"}.
  if (answers.size() == 2)
    map[key] = {{"left_value", answers[0]}, {"right_value", answers[1]}};
  else if (answers.size() == 1)
    map[key] = answers[0];
  return map;
}

AssessmentInputLabels labelsOf(const AssessmentInputState& state) {
  if (!state.assessment.isBilateral) return {"Confirm", "assesment", ""};
  if (state.answers.size() == 2) return {"Confirm Values", "assesment-right", "Right"};
  return {"Confirm Side", "assesment-left", "Left"};
}

AssessmentInputState AssessmentInput::build() {
  // Reading an assessment nobody holds would only start a request whose answer comes too late.
  const auto holder = getAssessmentProvider(assessmentId_);
  if (!ref().exists(holder)) throw AssessmentInputUnavailable();
  const auto loaded = ref().read(holder);
  if (!loaded.value()) throw AssessmentInputUnavailable();
  return {*loaded.value(), {}, "", FormSubmissionStatus::initial};
}

void AssessmentInput::addAnswer(const std::optional<std::string>& answer) {
  if (!answer) return;
  AssessmentInputState next = state();
  auto& answers = next.answers;
  // A repeated answer replaces the current side's entry; the list grows to two only in
  // confirmAnswer.
  if (answers.empty())
    answers.push_back(*answer);
  else if (next.assessment.isBilateral && answers.size() == 2)
    answers[1] = *answer;
  else
    answers[0] = *answer;
  next.answer = *answer;
  setState(std::move(next));
}

QCoro::Task<> AssessmentInput::confirmAnswer() {
  const auto guard = keepAlive();
  const AssessmentInputState& current = state();
  // The page hides its action while a submission runs; a stray second tap starts nothing.
  if (current.status == FormSubmissionStatus::inProgress) co_return;
  if (current.assessment.isBilateral && current.answers.size() == 1) {
    // The right side starts with no answer.
    AssessmentInputState next = current;
    next.answers.push_back("");
    next.answer = "";
    setState(std::move(next));
    co_return;
  }
  // Nothing is sent without an answer: an empty map would count as a submission.
  if (current.answers.empty()) co_return;
  co_await submitAnswers(current.mapValues());
}

QCoro::Task<> AssessmentInput::submitAnswers(api::AssessmentAnswers answers) {
  const auto guard = keepAlive();
  // Taken before the wait; a QPointer turns null once its object is destroyed, which
  // recordSubmission checks.
  QPointer<state::Container> container = &ref().container();
  AssessmentInputState next = state();
  next.status = FormSubmissionStatus::inProgress;
  setState(next);

  const bool accepted = co_await sendAnswers(ref(), std::move(answers));

  // Read again after the wait, so only the status is replaced and state changes made meanwhile are
  // kept.
  next = state();
  next.status = accepted ? FormSubmissionStatus::success : FormSubmissionStatus::failure;
  setState(std::move(next));
  if (accepted) recordSubmission(container);
}

}  // namespace kest::features::assessments
