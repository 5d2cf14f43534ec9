// The holders and operations this feature's pages reach by name, and the forms in which pages
// see the feature's states.
//
// Holders: "assessments" (the categories), "assessmentsCounter" ({completed, total}),
// "nextAssessmentId" (by assessment id; null for none), "assessment" (by id), "assessmentSeries"
// (by series id), "assessmentInput" (by the assessment object the page shows; loading until it
// is given).
// Actions: "assessments.countStarted" [], "assessmentSeries.addAnswer" [serieId, answer],
// "assessmentSeries.previous" [serieId], "assessmentSeries.proceed" [serieId],
// "assessmentInput.addAnswer" [assessment, answer], "assessmentInput.confirm" [assessment].
#pragma once

#include <optional>

#include <QVariant>

#include "api/records/assessment.h"
#include "features/assessments/assessment_input.h"
#include "features/assessments/assessment_list_rules.h"
#include "features/assessments/assessment_series.h"
#include "ui/qml_holders.h"

namespace kest::features::assessments {

void registerQmlHolders(ui::QmlHolders& holders);

// A row without its assessments: {id, name, order, description, thumbnailUrl, isComplete,
// serieId, assessmentId} (absent ids as null).
[[nodiscard]] QVariant toQml(const AssessmentInfo& row);
// {id, name, order, assessmentInfos: [row...]}.
[[nodiscard]] QVariant toQml(const AssessmentCategory& category);
[[nodiscard]] QVariant toQml(const AssessmentsCounter& counter);
// The fields by name (status as its value name: "inProgress"), plus isValid and actionText
// ("Complete" on the last question, else "Continue").
[[nodiscard]] QVariant toQml(const AssessmentSeriesState& state);
// The fields by name, plus isValid, mapValues, actionText, controlKey, sideWord and
// questionPieces: the question as [{text, side}] with texts escaped for styled text, side true
// for the piece in the side colour.
[[nodiscard]] QVariant toQml(const AssessmentInputState& state);

// The assessment a page passes back (the object it was given); none when it is not one.
[[nodiscard]] std::optional<api::Assessment> assessmentFromQml(const QVariant& value);

}  // namespace kest::features::assessments
