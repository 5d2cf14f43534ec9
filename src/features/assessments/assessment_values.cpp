#include "features/assessments/assessment_values.h"

#include "theme/list_text.h"
#include "ui/qml_id.h"

namespace kest::features::assessments {
namespace {

QString text(const std::string& value) {
  return QString::fromStdString(value);
}

AssessmentOptionValue valueOf(const api::AvailableAssessmentValue& option) {
  return {ui::idToQml(option.id), text(option.description), text(option.value),
          text(option.assessmentValueImage)};
}

QList<QuestionPieceValue> piecesOf(const api::Assessment& assessment, const std::string& sideWord) {
  const std::string& question =
      assessment.assessmentQuestion.empty() ? assessment.label : assessment.assessmentQuestion;
  QList<QuestionPieceValue> pieces;
  for (const auto& piece : theme::generateListText(sideWord, assessment.isBilateral, question))
    pieces.append({text(piece.text).toHtmlEscaped(), piece.style == theme::PieceStyle::Side});
  return pieces;
}

}  // namespace

AssessmentOptionValue AssessmentValue::optionAt(int index) const {
  return index >= 0 && index < availableAssessmentValues.size()
             ? availableAssessmentValues.at(index)
             : AssessmentOptionValue{};
}

QString AssessmentInputValue::styledQuestion(const QColor& main, const QColor& side) const {
  // A colour as styled text names it: #rrggbb, or #aarrggbb when it is not opaque.
  const auto name = [](const QColor& color) {
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
  };
  QString styled;
  for (const auto& piece : questionPieces)
    styled += "<font color=\"" + name(piece.side ? side : main) + "\">" + piece.text + "</font>";
  return styled;
}

AssessmentValue valueOf(const api::Assessment& assessment) {
  AssessmentValue value{ui::idToQml(assessment.id),
                        text(assessment.label),
                        text(assessment.assessmentVideo),
                        text(std::string(api::toWireString(assessment.assessmentType))),
                        {},
                        {},
                        text(assessment.assessmentQuestion),
                        text(assessment.answeringDirections)};
  for (const auto& cue : assessment.cues) value.cues.append(text(cue));
  for (const auto& option : assessment.availableAssessmentValues)
    value.availableAssessmentValues.append(valueOf(option));
  return value;
}

AssessmentRowValue valueOf(const AssessmentInfo& row) {
  return {text(row.name),
          text(row.description),
          text(row.thumbnailUrl),
          row.isComplete,
          row.serieId.has_value(),
          ui::idToQml(row.serieId.value_or(0)),
          row.assessmentId.has_value(),
          ui::idToQml(row.assessmentId.value_or(0))};
}

AssessmentListValue valueOf(const std::vector<AssessmentCategory>& categories) {
  AssessmentListValue list;
  for (const auto& category : categories) {
    const QString heading = text(category.name);
    if (category.assessmentInfos.empty() && !heading.isEmpty())
      list.entries.append({heading, false, {}});
    bool first = true;
    for (const auto& row : category.assessmentInfos) {
      list.entries.append({first ? heading : QString(), true, valueOf(row)});
      first = false;
    }
  }
  return list;
}

AssessmentsCounterValue valueOf(const AssessmentsCounter& counter) {
  return {counter.completed, counter.total};
}

NextAssessmentValue valueOf(const std::optional<std::int64_t>& nextAssessmentId) {
  return {nextAssessmentId.has_value(), ui::idToQml(nextAssessmentId.value_or(0))};
}

AssessmentSeriesValue valueOf(const AssessmentSeriesState& state) {
  const bool last = state.currentNumberQuestion == state.totalQuestions;
  return {valueOf(state.assessmentInfo),
          valueOf(state.currentAssessment),
          state.totalQuestions,
          state.currentNumberQuestion,
          text(state.currentAnswerQuestion),
          static_cast<int>(state.status),
          last ? QStringLiteral("Complete") : QStringLiteral("Continue")};
}

AssessmentInputValue valueOf(const AssessmentInputState& state) {
  const AssessmentInputLabels labels = labelsOf(state);
  return {text(state.answer),
          static_cast<int>(state.status),
          state.isValid(),
          text(labels.actionText),
          text(labels.controlKey),
          text(labels.sideWord),
          piecesOf(state.assessment, labels.sideWord)};
}

}  // namespace kest::features::assessments
