// The answer to one assessment shown on its own: for a bilateral assessment the left side first,
// then, once confirmed, the right side; both are submitted together. Leaving the page forgets
// the answers. Keyed by the assessment's id: the page has loaded the assessment before it
// answers it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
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

// No page holds the assessment loaded: there is nothing to answer.
class AssessmentInputUnavailable : public std::runtime_error {
 public:
  AssessmentInputUnavailable() : std::runtime_error("AssessmentInputUnavailable") {}
};

class AssessmentInput : public state::Controller<AssessmentInputState> {
 public:
  explicit AssessmentInput(std::int64_t assessmentId) : assessmentId_(assessmentId) {}

  // The assessment as its page loaded it (read, not watched: a reload never resets the
  // answers); raises AssessmentInputUnavailable when no page holds it loaded.
  AssessmentInputState build() override;

  // Records the answer on screen for the side being answered; no answer changes nothing.
  void addAnswer(const std::optional<std::string>& answer);
  // Confirms the left side of a bilateral assessment, or submits.
  QCoro::Task<> confirmAnswer();
  QCoro::Task<> submitAnswers(api::AssessmentAnswers answers);

 private:
  std::int64_t assessmentId_;
};

extern const state::Family<state::ControllerHolder<AssessmentInput>, std::int64_t>
    assessmentInputProvider;

}  // namespace kest::features::assessments
