// The forms in which the assessment pages read the feature's records and states: value types of
// the QML module Kest.Assessments, camelCase as the records name their fields.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "api/records/assessment.h"
#include "features/assessments/assessment_input.h"
#include "features/assessments/assessment_list_rules.h"
#include "features/assessments/assessment_series.h"
#include "features/assessments/form_submission_status.h"

namespace kest::features::assessments {

// One answer option of an assessment.
struct AssessmentOptionValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentOption)
  Q_PROPERTY(double id MEMBER id FINAL)
  Q_PROPERTY(QString description MEMBER description FINAL)
  Q_PROPERTY(QString value MEMBER value FINAL)
  Q_PROPERTY(QString assessmentValueImage MEMBER assessmentValueImage FINAL)

 public:
  double id = 0;
  QString description;
  QString value;  // the answer it gives
  QString assessmentValueImage;

  bool operator==(const AssessmentOptionValue&) const = default;
};

struct AssessmentValue {
  Q_GADGET
  QML_VALUE_TYPE(assessment)
  Q_PROPERTY(double id MEMBER id FINAL)
  Q_PROPERTY(QString label MEMBER label FINAL)
  Q_PROPERTY(QString assessmentVideo MEMBER assessmentVideo FINAL)
  // Its wire name: "Drop-down", "Video-Slider", "Multiple Choice" or "Discrete slider".
  Q_PROPERTY(QString assessmentType MEMBER assessmentType FINAL)
  Q_PROPERTY(QStringList cues MEMBER cues FINAL)
  Q_PROPERTY(QList<kest::features::assessments::AssessmentOptionValue> availableAssessmentValues
                 MEMBER availableAssessmentValues FINAL)
  Q_PROPERTY(QString assessmentQuestion MEMBER assessmentQuestion FINAL)
  Q_PROPERTY(QString answeringDirections MEMBER answeringDirections FINAL)

 public:
  double id = 0;
  QString label;
  QString assessmentVideo;
  QString assessmentType;
  QStringList cues;
  QList<AssessmentOptionValue> availableAssessmentValues;
  QString assessmentQuestion;
  QString answeringDirections;

  // The answer option at `index`; an empty one outside the options.
  Q_INVOKABLE kest::features::assessments::AssessmentOptionValue optionAt(int index) const;

  bool operator==(const AssessmentValue&) const = default;
};

// A row of the list: a series or a single assessment, which it opens.
struct AssessmentRowValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentRow)
  Q_PROPERTY(QString name MEMBER name FINAL)
  Q_PROPERTY(QString description MEMBER description FINAL)
  Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl FINAL)
  Q_PROPERTY(bool isComplete MEMBER isComplete FINAL)
  Q_PROPERTY(bool hasSerieId MEMBER hasSerieId FINAL)
  Q_PROPERTY(double serieId MEMBER serieId FINAL)
  Q_PROPERTY(bool hasAssessmentId MEMBER hasAssessmentId FINAL)
  Q_PROPERTY(double assessmentId MEMBER assessmentId FINAL)

 public:
  QString name;
  QString description;
  QString thumbnailUrl;
  bool isComplete = false;
  bool hasSerieId = false;
  double serieId = 0;
  bool hasAssessmentId = false;
  double assessmentId = 0;

  bool operator==(const AssessmentRowValue&) const = default;
};

// The list flattened into one entry per row, the first row of a category carrying its heading
// ("" for none); a named category without rows is an entry with a heading and no row.
struct AssessmentListEntryValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentListEntry)
  Q_PROPERTY(QString heading MEMBER heading FINAL)
  Q_PROPERTY(bool hasRow MEMBER hasRow FINAL)
  Q_PROPERTY(kest::features::assessments::AssessmentRowValue row MEMBER row FINAL)

 public:
  QString heading;
  bool hasRow = false;
  AssessmentRowValue row;

  bool operator==(const AssessmentListEntryValue&) const = default;
};

struct AssessmentListValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentList)
  Q_PROPERTY(QList<kest::features::assessments::AssessmentListEntryValue> entries MEMBER entries
                 FINAL)

 public:
  QList<AssessmentListEntryValue> entries;

  bool operator==(const AssessmentListValue&) const = default;
};

struct AssessmentsCounterValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentsCounter)
  Q_PROPERTY(int completed MEMBER completed FINAL)
  Q_PROPERTY(int total MEMBER total FINAL)

 public:
  int completed = 0;
  int total = 0;

  bool operator==(const AssessmentsCounterValue&) const = default;
};

// The assessment offered after another one, if any.
struct NextAssessmentValue {
  Q_GADGET
  QML_VALUE_TYPE(nextAssessment)
  Q_PROPERTY(bool exists MEMBER exists FINAL)
  Q_PROPERTY(double assessmentId MEMBER assessmentId FINAL)

 public:
  bool exists = false;
  double assessmentId = 0;

  bool operator==(const NextAssessmentValue&) const = default;
};

struct AssessmentSeriesValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentSeries)
  Q_PROPERTY(kest::features::assessments::AssessmentRowValue assessmentInfo MEMBER assessmentInfo
                 FINAL)
  Q_PROPERTY(kest::features::assessments::AssessmentValue currentAssessment MEMBER
                 currentAssessment FINAL)
  Q_PROPERTY(int totalQuestions MEMBER totalQuestions FINAL)
  Q_PROPERTY(int currentNumberQuestion MEMBER currentNumberQuestion FINAL)
  Q_PROPERTY(QString currentAnswerQuestion MEMBER currentAnswerQuestion FINAL)
  // A FormSubmission.Status: the engine of Qt 6.4 does not turn a gadget's enum into a number.
  Q_PROPERTY(int status MEMBER status FINAL)
  // "Complete" on the last question, else "Continue".
  Q_PROPERTY(QString actionText MEMBER actionText FINAL)

 public:
  AssessmentRowValue assessmentInfo;
  AssessmentValue currentAssessment;
  int totalQuestions = 0;
  int currentNumberQuestion = 1;  // counted from 1
  QString currentAnswerQuestion;  // "" when the current question has no answer
  int status = 0;
  QString actionText;

  bool operator==(const AssessmentSeriesValue&) const = default;
};

// A piece of a question, the side word's piece in the side colour; its text is escaped for
// styled text.
struct QuestionPieceValue {
  Q_GADGET
  QML_VALUE_TYPE(questionPiece)
  Q_PROPERTY(QString text MEMBER text FINAL)
  Q_PROPERTY(bool side MEMBER side FINAL)

 public:
  QString text;
  bool side = false;

  bool operator==(const QuestionPieceValue&) const = default;
};

// The answer on screen and how the page words the current step (see AssessmentInputLabels).
struct AssessmentInputValue {
  Q_GADGET
  QML_VALUE_TYPE(assessmentInput)
  Q_PROPERTY(QString answer MEMBER answer FINAL)
  Q_PROPERTY(int status MEMBER status FINAL)  // a FormSubmission.Status, as above
  Q_PROPERTY(bool isValid MEMBER isValid FINAL)
  Q_PROPERTY(QString actionText MEMBER actionText FINAL)
  Q_PROPERTY(QString controlKey MEMBER controlKey FINAL)
  Q_PROPERTY(QString sideWord MEMBER sideWord FINAL)
  Q_PROPERTY(QList<kest::features::assessments::QuestionPieceValue> questionPieces MEMBER
                 questionPieces FINAL)

 public:
  QString answer;  // "" when none
  int status = 0;
  bool isValid = false;
  QString actionText;
  QString controlKey;
  QString sideWord;
  QList<QuestionPieceValue> questionPieces;

  // The question as styled text: its pieces in `main`, the side word's piece in `side`.
  Q_INVOKABLE QString styledQuestion(const QColor& main, const QColor& side) const;

  bool operator==(const AssessmentInputValue&) const = default;
};

[[nodiscard]] AssessmentValue valueOf(const api::Assessment& assessment);
[[nodiscard]] AssessmentRowValue valueOf(const AssessmentInfo& row);
[[nodiscard]] AssessmentListValue valueOf(const std::vector<AssessmentCategory>& categories);
[[nodiscard]] AssessmentsCounterValue valueOf(const AssessmentsCounter& counter);
[[nodiscard]] NextAssessmentValue valueOf(const std::optional<std::int64_t>& nextAssessmentId);
[[nodiscard]] AssessmentSeriesValue valueOf(const AssessmentSeriesState& state);
// The question (the label when there is none) split around its side word.
[[nodiscard]] AssessmentInputValue valueOf(const AssessmentInputState& state);

}  // namespace kest::features::assessments
