/*
 * Walks a series question by question on one state value: each operation copies the state, changes
 * the copy and stores it with setState, so watchers see whole steps. The series comes once from
 * the list already held; after that the position, the answer map and the shown answer move
 * together. proceed is the usual entry and chooses between the next question and the submission.
 */
#include "features/assessments/assessment_series.h"

#include "features/assessments/answer_submission.h"
#include "features/assessments/assessments_holders.h"

namespace kest::features::assessments {
namespace {

std::string keyOf(const api::Assessment& assessment) {
  return std::to_string(assessment.id);
}

std::string storedAnswer(const AssessmentSeriesState& state, const api::Assessment& assessment) {
  const auto it = state.answers.find(keyOf(assessment));
  return it == state.answers.end() ? std::string() : it->second;
}

}  // namespace

const state::Family<state::ControllerHolder<AssessmentSeries>, std::int64_t>
    assessmentSeriesProvider =
        state::controllerFamily<AssessmentSeries, std::int64_t>("assessmentSeriesProvider");

AssessmentSeriesState AssessmentSeries::build() {
  // Reading a list nobody holds would only start a request whose answer comes too late.
  std::vector<AssessmentCategory> categories;
  if (ref().exists(assessmentsProvider)) {
    const auto list = ref().read(assessmentsProvider);
    if (list.value()) categories = *list.value();
  }
  // `row` points into the local copy of the list, so everything needed from it is copied into the
  // state before build returns.
  const AssessmentInfo* row = seriesRowOf(categories, serieId_);
  if (!row || row->assessments.empty()) throw AssessmentSeriesUnavailable();

  AssessmentSeriesState state;
  state.assessmentInfo = *row;
  state.assessmentsSerie = row->assessments;
  state.currentAssessment = row->assessments.front();
  state.totalQuestions = static_cast<int>(row->assessments.size());
  return state;
}

// The answer goes to two places: the map, which is counted and submitted, and the current answer,
// which the page shows and proceed checks.
void AssessmentSeries::addAnswer(const std::optional<std::string>& answer) {
  if (!answer) return;
  AssessmentSeriesState next = state();
  next.answers[keyOf(next.currentAssessment)] = *answer;
  next.currentAnswerQuestion = *answer;
  setState(std::move(next));
}

void AssessmentSeries::setNextAssessment() {
  const int n = state().currentNumberQuestion;
  if (n + 1 > state().totalQuestions) return;
  AssessmentSeriesState next = state();
  // The position counts from 1 and the vector from 0, so n is already the index of the next
  // question: at question 2, index 2 is the third one.
  next.currentAssessment = next.assessmentsSerie[static_cast<std::size_t>(n)];
  next.currentAnswerQuestion = storedAnswer(next, next.currentAssessment);
  next.currentNumberQuestion = n + 1;
  setState(std::move(next));
}

void AssessmentSeries::setPreviousAssessment() {
  const int n = state().currentNumberQuestion;
  if (n - 1 <= 0) return;
  AssessmentSeriesState next = state();
  // At question 3 this takes index 1, the second question. The guard above keeps n at 2 or more,
  // so the index cannot go below 0.
  const api::Assessment previous = next.assessmentsSerie[static_cast<std::size_t>(n - 2)];
  const std::string previousAnswer = storedAnswer(next, previous);
  // Dropping the entry also lowers the count isValid compares. Going back from the answered last
  // of three leaves two answers, so proceed moves forward again instead of submitting.
  if (!next.currentAnswerQuestion.empty()) next.answers.erase(keyOf(next.currentAssessment));
  next.currentAssessment = previous;
  next.currentAnswerQuestion = previousAnswer;
  next.currentNumberQuestion = n - 1;
  setState(std::move(next));
}

QCoro::Task<> AssessmentSeries::submitAnswers() {
  // The guard lasts to the end of the coroutine, so the controller is still there after the
  // request even if the page has closed.
  const auto guard = keepAlive();
  QPointer<state::Container> container = &ref().container();
  AssessmentSeriesState next = state();
  next.status = FormSubmissionStatus::inProgress;
  // Stored before the first suspension, so a second proceed during the request sees inProgress and
  // returns.
  setState(next);

  api::AssessmentAnswers answers = api::AssessmentAnswers::object();
  for (const auto& [key, value] : next.answers) answers[key] = value;
  const bool accepted = co_await sendAnswers(ref(), std::move(answers));

  // The state is read afresh, because it may have changed during the wait and the earlier copy
  // would undo that.
  next = state();
  next.status = accepted ? FormSubmissionStatus::success : FormSubmissionStatus::failure;
  setState(std::move(next));
  if (accepted) recordSubmission(container);
}

void AssessmentSeries::proceed() {
  // The page hides its action while a submission runs; a stray second tap starts nothing.
  if (state().currentAnswerQuestion.empty() || state().status == FormSubmissionStatus::inProgress)
    return;
  if (state().isValid())
    (void)submitAnswers();
  else
    setNextAssessment();
}

}  // namespace kest::features::assessments
