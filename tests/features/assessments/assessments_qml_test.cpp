// What pages see of the assessment states, and the assessment a page hands back.
#include <gtest/gtest.h>

#include <QJSEngine>
#include <QJSValue>

#include "assessments_backend.h"
#include "features/assessments/assessments_qml.h"

namespace kest::test {
namespace {

using features::assessments::AssessmentInputState;
using features::assessments::assessmentFromQml;
using features::assessments::FormSubmissionStatus;

// Checks the conversions between assessment states and the values QML pages work with, calling
// them directly on hand-built data without a backend. The first test sends an assessment through a
// JavaScript engine and back; the second flattens the question pieces into one string.
TEST(AssessmentsQml, AnAssessmentComesBackFromJavaScriptUnchanged) {
  api::Assessment assessment = assessmentOf({.id = 101, .seriesId = 10, .bilateral = true});
  assessment.primaryAssessmentId = 121;
  assessment.subAssessmentOrder = 2;
  QJSEngine engine;
  const QJSValue object = engine.toScriptValue(ui::toQml(assessment));
  ASSERT_TRUE(object.isObject());
  // The object may arrive as a QJSValue inside a variant or already converted to a plain variant;
  // both must give the same assessment.
  EXPECT_EQ(assessmentFromQml(QVariant::fromValue(object)), assessment);
  EXPECT_EQ(assessmentFromQml(object.toVariant()), assessment);
  EXPECT_EQ(assessmentFromQml(QVariant()), std::nullopt);
  // A map with nothing but an id is refused, not filled up with defaults.
  EXPECT_EQ(assessmentFromQml(QVariantMap{{"id", 3}}), std::nullopt);
}

TEST(AssessmentsQml, TheQuestionOfEachSide) {
  api::Assessment assessment = assessmentOf({.id = 5, .bilateral = true});
  assessment.assessmentQuestion = "Stand on your {side} leg & <hold>";
  // Joins the pieces with "|" and puts the one marked as the side in brackets.
  const auto pieces = [&](std::vector<std::string> answers) {
    const QVariantMap qml = features::assessments::toQml(
        AssessmentInputState{assessment, std::move(answers), "", FormSubmissionStatus::initial})
        .toMap();
    QStringList shown;
    for (const QVariant& piece : qml["questionPieces"].toList())
      shown << (piece.toMap()["side"].toBool() ? "[" + piece.toMap()["text"].toString() + "]"
                                              : piece.toMap()["text"].toString());
    return shown.join("|");
  };
  // {side} turns into two pieces, the marked " Left" and a plain " Side", and the text around them
  // is HTML-escaped.
  EXPECT_EQ(pieces({}), "Stand on your |[ Left]| Side| leg &amp; &lt;hold&gt;");
  EXPECT_EQ(pieces({"2", ""}), "Stand on your |[ Right]| Side| leg &amp; &lt;hold&gt;");

  assessment.assessmentQuestion = "";
  assessment.isBilateral = false;
  EXPECT_EQ(pieces({}), "Assessment 5") << "the label stands in for a missing question";
}

}  // namespace
}  // namespace kest::test
