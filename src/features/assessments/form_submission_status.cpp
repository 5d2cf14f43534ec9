#include "features/assessments/form_submission_status.h"

namespace kest::features::assessments {

std::string toString(FormSubmissionStatus status) {
  switch (status) {
    case FormSubmissionStatus::initial:
      return "FormSubmissionStatus.initial";
    case FormSubmissionStatus::inProgress:
      return "FormSubmissionStatus.inProgress";
    case FormSubmissionStatus::success:
      return "FormSubmissionStatus.success";
    case FormSubmissionStatus::failure:
      return "FormSubmissionStatus.failure";
  }
  return "FormSubmissionStatus.initial";
}

}  // namespace kest::features::assessments
