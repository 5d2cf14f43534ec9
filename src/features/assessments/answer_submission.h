// What both answering controllers do with a finished set of answers: send them for the
// configured user and, once the backend took them, reload the list and count the submission.
#pragma once

#include <QPointer>
#include <QCoro/QCoroTask>

#include "api/assessments_resource.h"
#include "state/container.h"

namespace kest::features::assessments {

// Sends `answers` with the module keys' user id; true when the backend accepted them. Any
// failure gives false: a submitting controller records it instead of raising.
[[nodiscard]] QCoro::Task<bool> sendAnswers(state::Ref ref, api::AssessmentAnswers answers);

// After a successful submission: the list (and its completion marks) loads again, and the
// submission is counted. `container` may be gone when the module closed meanwhile.
void recordSubmission(const QPointer<state::Container>& container);

}  // namespace kest::features::assessments
