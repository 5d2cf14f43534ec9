// Where a submission of answers stands; the pages show a spinner while it is in progress and
// their completion dialog once it succeeded. Pages compare it as FormSubmission.Status.inProgress.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <string>

namespace kest::features::assessments {

class FormSubmission : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("FormSubmission only names the statuses of a submission")

 public:
  enum class Status { initial, inProgress, success, failure };
  Q_ENUM(Status)
};

using FormSubmissionStatus = FormSubmission::Status;

// "FormSubmissionStatus.inProgress" and so on.
[[nodiscard]] std::string toString(FormSubmissionStatus status);

}  // namespace kest::features::assessments
