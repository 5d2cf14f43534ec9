// The answer to one assessment shown on its own: for a bilateral assessment the left side first,
// then, once confirmed, the right side; both are submitted together. Leaving the page forgets
// the answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/assessments_resource.h"
#include "api/records/assessment.h"
#include "features/assessments/form_submission_status.h"
#include "state/container.h"

namespace kest::features::assessments {

struct AssessmentInputState {
  api::Assessment assessment;
  // One entry for a one-sided assessment; for a bilateral one the left answer, then the right.
  std::vector<std::string> answers;
  std::string answer;  // the answer on screen, "" when none
  FormSubmissionStatus status = FormSubmissionStatus::initial;

  [[nodiscard]] bool isValid() const { return !answer.empty(); }
  // What is submitted: {"<id>": answer}, {"<id>": {"left_value", "right_value"}} with two
  // entries, or an empty map.
  [[nodiscard]] api::AssessmentAnswers mapValues() const;

  bool operator==(const AssessmentInputState&) const = default;
};

// How the page words the current step: the action, the key that gives the answer control a
// fresh start when the side changes, and the side word of the question.
struct AssessmentInputLabels {
  std::string actionText;
  std::string controlKey;
  std::string sideWord;

  bool operator==(const AssessmentInputLabels&) const = default;
};

[[nodiscard]] AssessmentInputLabels labelsOf(const AssessmentInputState& state);

class AssessmentInput : public state::Controller<AssessmentInputState> {
 public:
  explicit AssessmentInput(api::Assessment assessment) : assessment_(std::move(assessment)) {}

  AssessmentInputState build() override;

  // Records the answer on screen for the side being answered; no answer changes nothing.
  void addAnswer(const std::optional<std::string>& answer);
  // Confirms the left side of a bilateral assessment, or submits.
  QCoro::Task<> confirmAnswer();
  QCoro::Task<> submitAnswers(api::AssessmentAnswers answers);

 private:
  api::Assessment assessment_;
};

extern const state::Family<state::ControllerHolder<AssessmentInput>, api::Assessment>
    assessmentInputProvider;

}  // namespace kest::features::assessments
