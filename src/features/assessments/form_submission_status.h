// Where a submission of answers stands; the pages show a spinner while it is in progress and
// their completion dialog once it succeeded.
#pragma once

#include <string>

namespace kest::features::assessments {

enum class FormSubmissionStatus { initial, inProgress, success, failure };

// The bare value name ("inProgress"), as pages compare it.
[[nodiscard]] std::string nameOf(FormSubmissionStatus status);
// "FormSubmissionStatus.inProgress" and so on.
[[nodiscard]] std::string toString(FormSubmissionStatus status);

}  // namespace kest::features::assessments
