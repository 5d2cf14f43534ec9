/*
 * Turns a submission status into text, with toString building on nameOf so the value names are
 * spelled in one place.
 */
#include "features/assessments/form_submission_status.h"

namespace kest::features::assessments {

std::string nameOf(FormSubmissionStatus status) {
  switch (status) {
    case FormSubmissionStatus::initial:
      return "initial";
    case FormSubmissionStatus::inProgress:
      return "inProgress";
    case FormSubmissionStatus::success:
      return "success";
    case FormSubmissionStatus::failure:
      return "failure";
  }
  // Reached only by a value outside the four enumerators, for example from a cast.
  return "initial";
}

std::string toString(FormSubmissionStatus status) {
  return "FormSubmissionStatus." + nameOf(status);
}

}  // namespace kest::features::assessments
