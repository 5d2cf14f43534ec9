// What pages see of the assessment records and states: the list flattened into entries, an
// assessment's fields, the question of each side, and the series' wording.
#include <gtest/gtest.h>

#include "assessments_backend.h"
#include "features/assessments/assessment_values.h"

namespace kest::test {
namespace {

using features::assessments::AssessmentCategory;
using features::assessments::AssessmentInfo;
using features::assessments::AssessmentInputState;
using features::assessments::AssessmentSeriesState;
using features::assessments::FormSubmissionStatus;
using features::assessments::valueOf;

AssessmentInfo row(const char* name, std::optional<std::int64_t> serieId,
                   std::optional<std::int64_t> assessmentId) {
  AssessmentInfo info;
  info.name = name;
  info.serieId = serieId;
  info.assessmentId = assessmentId;
  return info;
}

TEST(AssessmentsQml, TheListIsOneEntryPerRowWithTheHeadingOnACategorysFirstRow) {
  const std::vector<AssessmentCategory> categories = {
      {1, "", 0, {row("Unnamed", std::nullopt, 5)}},
      {2, "Lower Body", 1, {row("Series", 10, std::nullopt), row("Single", std::nullopt, 6)}},
      {3, "Empty", 2, {}},
      {4, "", 3, {}},
  };
  QStringList shown;
  for (const auto& entry : valueOf(categories).entries) {
    QString target = !entry.hasRow                ? "-"
                     : entry.row.hasSerieId       ? "series " + QString::number(entry.row.serieId)
                     : entry.row.hasAssessmentId ? "assessment " +
                                                       QString::number(entry.row.assessmentId)
                                                 : "nothing";
    shown << entry.heading + "|" + entry.row.name + "|" + target;
  }
  EXPECT_EQ(shown, (QStringList{"|Unnamed|assessment 5", "Lower Body|Series|series 10",
                                "|Single|assessment 6", "Empty||-"}))
      << "a named category without rows keeps its heading; an unnamed one shows nothing";
}

TEST(AssessmentsQml, AnAssessmentInCamelCaseWithItsOptionsInOrder) {
  api::Assessment assessment = assessmentOf({.id = 1099511627776});
  assessment.assessmentVideo = "https://media.example/clip.mp4";
  assessment.assessmentType = api::AssessmentType::videoSlider;
  assessment.answeringDirections = "Slide to the second";
  assessment.cues = {"Stand tall", "Breathe"};
  assessment.availableAssessmentValues.push_back({11, "Poor", assessment.id, "1", "p.png"});
  const auto value = valueOf(assessment);
  EXPECT_EQ(value.id, 1099511627776.0) << "ids beyond 32 bits stay exact";
  EXPECT_EQ(value.assessmentType, "Video-Slider");
  EXPECT_EQ(value.assessmentVideo, "https://media.example/clip.mp4");
  EXPECT_EQ(value.answeringDirections, "Slide to the second");
  EXPECT_EQ(value.cues, (QStringList{"Stand tall", "Breathe"}));
  ASSERT_EQ(value.availableAssessmentValues.size(), 2);
  EXPECT_EQ(value.availableAssessmentValues[0].description, "Good");
  EXPECT_EQ(value.availableAssessmentValues[1].value, "1");
  EXPECT_EQ(value.availableAssessmentValues[1].assessmentValueImage, "p.png");
  EXPECT_EQ(value.availableAssessmentValues[1].id, 11);
}

TEST(AssessmentsQml, AnOptionByItsIndexAndAnEmptyOneOutsideTheOptions) {
  api::Assessment assessment = assessmentOf({.id = 1});
  assessment.availableAssessmentValues.push_back({11, "Poor", assessment.id, "1", "p.png"});
  const auto value = valueOf(assessment);
  const struct {
    int index;
    double id;
    const char* description;
    const char* image;
  } cases[] = {{1, 11, "Poor", "p.png"}, {-1, 0, "", ""}, {2, 0, "", ""}};
  for (const auto& c : cases) {
    const auto option = value.optionAt(c.index);
    EXPECT_EQ(option.id, c.id) << c.index;
    EXPECT_EQ(option.description, c.description) << c.index;
    EXPECT_EQ(option.assessmentValueImage, c.image) << c.index;
  }
  EXPECT_EQ(value.optionAt(0), value.availableAssessmentValues[0]);
}

TEST(AssessmentsQml, TheQuestionOfEachSide) {
  api::Assessment assessment = assessmentOf({.id = 5, .bilateral = true});
  assessment.assessmentQuestion = "Stand on your {side} leg & <hold>";
  const auto pieces = [&](std::vector<std::string> answers) {
    const auto value = valueOf(
        AssessmentInputState{assessment, std::move(answers), "", FormSubmissionStatus::initial});
    QStringList shown;
    for (const auto& piece : value.questionPieces)
      shown << (piece.side ? "[" + piece.text + "]" : piece.text);
    return shown.join("|");
  };
  EXPECT_EQ(pieces({}), "Stand on your |[ Left]| Side| leg &amp; &lt;hold&gt;");
  EXPECT_EQ(pieces({"2", ""}), "Stand on your |[ Right]| Side| leg &amp; &lt;hold&gt;");

  assessment.assessmentQuestion = "";
  assessment.isBilateral = false;
  EXPECT_EQ(pieces({}), "Assessment 5") << "the label stands in for a missing question";
}

TEST(AssessmentsQml, TheStyledQuestionColoursTheSideWord) {
  api::Assessment assessment = assessmentOf({.id = 5, .bilateral = true});
  assessment.assessmentQuestion = "Stand on your {side} leg";
  const auto value =
      valueOf(AssessmentInputState{assessment, {}, "", FormSubmissionStatus::initial});
  EXPECT_EQ(value.styledQuestion(QColor("#102030"), QColor("#80ff0000")),
            "<font color=\"#102030\">Stand on your </font>"
            "<font color=\"#80ff0000\"> Left</font>"
            "<font color=\"#102030\"> Side</font>"
            "<font color=\"#102030\"> leg</font>")
      << "an opaque colour by its six digits, a translucent one with its alpha first";
}

TEST(AssessmentsQml, TheSeriesActionCompletesOnTheLastQuestion) {
  AssessmentSeriesState state;
  state.totalQuestions = 3;
  state.status = FormSubmissionStatus::inProgress;
  state.currentNumberQuestion = 2;
  EXPECT_EQ(valueOf(state).actionText, "Continue");
  state.currentNumberQuestion = 3;
  EXPECT_EQ(valueOf(state).actionText, "Complete");
  EXPECT_EQ(valueOf(state).status, static_cast<int>(FormSubmissionStatus::inProgress));
}

}  // namespace
}  // namespace kest::test
