// A series answered one question after another and submitted together: the position, the
// answers given so far and the submission status. Leaving the page forgets the answers.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/records/assessment.h"
#include "api/records/assessment_list.h"
#include "features/assessments/form_submission_status.h"
#include "state/container.h"

namespace kest::features::assessments {

struct AssessmentSeriesState {
  api::assessments_repository::AssessmentInfo assessmentInfo;
  api::Assessment currentAssessment;
  int totalQuestions = 0;
  int currentNumberQuestion = 1;  // counted from 1
  // Assessment id in decimal -> the answer given.
  std::map<std::string, std::string> answers;
  std::string currentAnswerQuestion;  // "" when the current question has no answer
  std::vector<api::Assessment> assessmentsSerie;
  FormSubmissionStatus status = FormSubmissionStatus::initial;

  // Every question has an answer.
  [[nodiscard]] bool isValid() const {
    return static_cast<std::size_t>(totalQuestions) == answers.size();
  }

  bool operator==(const AssessmentSeriesState&) const = default;
};

// The series is not in the loaded list, or has no assessments: there is no question to show.
class AssessmentSeriesUnavailable : public std::runtime_error {
 public:
  AssessmentSeriesUnavailable() : std::runtime_error("AssessmentSeriesUnavailable") {}
};

class AssessmentSeries : public state::Controller<AssessmentSeriesState> {
 public:
  explicit AssessmentSeries(std::int64_t serieId) : serieId_(serieId) {}

  // From the list some page already loaded (read, not watched); raises
  // AssessmentSeriesUnavailable when it offers no first question.
  AssessmentSeriesState build() override;

  // No answer changes nothing.
  void addAnswer(const std::optional<std::string>& answer);
  void setNextAssessment();
  // Going back discards the answer of the question being left.
  void setPreviousAssessment();
  // Sends every answer at once; a failure keeps them for another try.
  QCoro::Task<> submitAnswers();
  // The page's action: submits once every question is answered, otherwise moves on.
  void proceed();

 private:
  std::int64_t serieId_;
};

extern const state::Family<state::ControllerHolder<AssessmentSeries>, std::int64_t>
    assessmentSeriesProvider;

}  // namespace kest::features::assessments
