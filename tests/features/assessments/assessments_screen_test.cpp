// The assessment pages in the module's window against the demo backend: the list, a series, a
// bilateral assessment, the completion dialog with the next assessment, the answer sliders, and
// the counters handed back to the host.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "backend/server.h"
#include "features/assessments/assessment_values.h"
#include "features/assessments/assessments_holders.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

class AssessmentsScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
    addRoute("test-list", "qrc:/Kest/Assessments/qml/AssessmentsContentList.qml");
    addRoute("test-discrete", "qrc:/assessments_screen/fixtures/DiscreteSliderFixture.qml");
    addRoute("test-video", "qrc:/assessments_screen/fixtures/VideoSliderFixture.qml");
  }
  void start(const std::string& page = "assessments") {
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() + R"(", "startingPage": ")" + page + R"("})");
  }
  void openList() {
    start();
    ASSERT_TRUE(waitForText("Quick Checks"));
    settle();
  }
  // Opens a row of the list and closes the information sheet that opens by itself.
  void openAssessment(const QString& row, const QString& firstCue) {
    tapText(row);
    ASSERT_TRUE(waitForText(firstCue)) << "the information sheet opens by itself";
    settle();
    screenshot("info-sheet");
    navigator().back();
    // Closed only once its closing slide has ended: until then it still takes the taps.
    ASSERT_TRUE(waitUntil([&] { return navigator().openDialogs().empty(); }, 5000));
    settle();
    ASSERT_FALSE(shows(firstCue));
  }
  // Taps the shown answer slider where its handle stands for `position`.
  void tapSlider(double position) {
    QQuickItem* slider = item("answerSlider");
    ASSERT_NE(slider, nullptr);
    const double from = slider->property("from").toDouble();
    const double to = slider->property("to").toDouble();
    const double left = slider->property("leftPadding").toDouble();
    const double width = slider->property("availableWidth").toDouble();
    const QPointF at = slider->mapToScene(
        QPointF(left + (position - from) / (to - from) * width, slider->height() / 2));
    QTest::mouseClick(&host().view().window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    settle();
  }
  [[nodiscard]] std::vector<QQuickItem*> shownItems(const QString& name) {
    std::vector<QQuickItem*> found;
    collect(host().view().window().contentItem(), name, found);
    return found;
  }
  [[nodiscard]] QString sideWord() {
    QQuickItem* content = item("assessmentContent");
    return content ? content->property("sideWord").toString() : QString();
  }
  [[nodiscard]] bool listLoaded() {
    auto& container = host().module().container();
    return container.exists(features::assessments::assessmentsProvider) &&
           !container.read(features::assessments::assessmentsProvider).isLoading();
  }
  // The counters the module handed back when it closed.
  [[nodiscard]] std::string counters() {
    const std::string out = hostOutput();
    const auto at = out.rfind("receiveResult ");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
  }
  // Scrolls the list to its end, where the last rows are.
  void scrollListToEnd() {
    QQuickItem* list = item("assessmentList");
    ASSERT_NE(list, nullptr);
    // A list view with a header starts at originY, above 0.
    list->setProperty("contentY", list->property("originY").toDouble() +
                                      std::max(0.0, list->property("contentHeight").toDouble() -
                                                        list->height()));
    settle();
  }
  void leaveModule() {
    for (int i = 0; i < 10 && hostOutput().find("close") == std::string::npos; ++i) {
      navigator().back();
      settle();
    }
  }

  backend::Server server_;

 private:
  static void collect(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found) {
    // An item that is not visible ends the descent, which loses nothing because its children are
    // not visible either. Below a match the search goes on, so nested items of the same name are
    // found too.
    if (!item->isVisible()) return;
    if (item->objectName() == name) found.push_back(item);
    for (QQuickItem* child : item->childItems()) collect(child, name, found);
  }
};

TEST_F(AssessmentsScreen, TheListShowsCategoriesRowsAndTheCounter) {
  openList();
  screenshot("list");
  for (const char* text : {"Assessments", "3/8 complete", "Lower Body", "Lower Body Mobility",
                           "Upper Body", "Quick Checks", "Single-Leg Balance"})
    EXPECT_TRUE(shows(text)) << text;
  scrollListToEnd();
  screenshot("list-end");
  EXPECT_TRUE(shows("Standing March"));
  EXPECT_FALSE(shows("Single-Leg Balance, Eyes Closed")) << "no thumbnail, no row";
  // Three marks agree with the "3/8 complete" of the counter.
  EXPECT_EQ(shownItems("rowComplete").size(), 3u);
}

TEST_F(AssessmentsScreen, AnUnnamedCategoryHasNoHeadingAndEveryTapCountsAStart) {
  // An unnamed category with a row that stands for neither an assessment nor a series, and a
  // named category without rows.
  features::assessments::AssessmentInfo row;
  row.id = 7;
  row.name = "Row Without Target";
  row.description = "Opens nothing";
  const std::vector<features::assessments::AssessmentCategory> categories = {
      {0, "", 0, {row}}, {1, "second  CATEGORY", 1, {}}};
  start("directory");
  navigator().reset("test-list", {{"assessmentList", QVariant::fromValue(
                                                         features::assessments::valueOf(categories))}});
  settle();
  EXPECT_TRUE(shows("Row Without Target"));
  const auto headings = shownItems("categoryHeading");
  ASSERT_EQ(headings.size(), 1u) << "only the named category has a heading";
  EXPECT_EQ(headings[0]->property("text").toString(), "Second Category");

  tapText("Row Without Target");
  tapText("Row Without Target");
  EXPECT_EQ(routes(), QStringList{"test-list"}) << "a row without target opens nothing";
  leaveModule();
  EXPECT_NE(counters().find(R"("assessmentsStarted":2)"), std::string::npos) << counters();
}

TEST_F(AssessmentsScreen, SeriesBackGoesToTheQuestionBeforeAndClosesOnTheFirst) {
  openList();
  tapText("Lower Body Mobility");
  ASSERT_TRUE(waitForText("QUESTION 1/3"));
  EXPECT_TRUE(shows("Deep Squat"));
  EXPECT_FALSE(item("answerAction")->isEnabled()) << "no answer yet";

  tapSlider(2);
  screenshot("series-discrete-slider");
  EXPECT_TRUE(item("answerAction")->isEnabled());
  tapText("Continue");
  ASSERT_TRUE(waitForText("QUESTION 2/3"));
  EXPECT_TRUE(shows("Knee-to-Wall Test"));
  screenshot("series-drop-down");

  // The page's own back button first moves between questions, so the route stays the same; on the
  // first question it closes the page.
  tapObject("seriesBack");
  ASSERT_TRUE(waitForText("QUESTION 1/3"));
  EXPECT_EQ(routes(), (QStringList{"assessments", "assessment-series"}));
  tapObject("seriesBack");
  EXPECT_EQ(routes(), QStringList{"assessments"});
}

TEST_F(AssessmentsScreen, TheSeriesLeaveDialogAsksFirst) {
  openList();
  tapText("Upper Body Mobility");
  ASSERT_TRUE(waitForText("QUESTION 1/3"));
  tapObject("seriesClose");
  ASSERT_TRUE(waitForText("Leave without finishing?"));
  EXPECT_TRUE(shows("If you leave now, your responses won't be saved."));
  tapText("Stay and Finish");
  // Staying closes only the dialog; the series page is still on top.
  EXPECT_EQ(routes(), (QStringList{"assessments", "assessment-series"}));
  tapObject("seriesClose");
  ASSERT_TRUE(waitForText("Leave Anyway"));
  tapText("Leave Anyway");
  EXPECT_EQ(routes(), QStringList{"assessments"});
}

TEST_F(AssessmentsScreen, BilateralLeftThenRightWithAFreshControlThenOnlySeeAll) {
  openList();
  scrollListToEnd();
  openAssessment("Standing March", "Stand tall with your hands on your hips.");
  EXPECT_TRUE(shows("STANDING MARCH"));
  EXPECT_TRUE(shows("Confirm Side"));
  EXPECT_EQ(sideWord(), "Left");
  EXPECT_FALSE(item("answerAction")->isEnabled());

  tapText("A little wobbly");
  screenshot("drop-down-left");
  ASSERT_TRUE(waitUntil([&] { return item("answerAction")->isEnabled(); }, 5000));
  tapText("Confirm Side");
  ASSERT_TRUE(waitForText("Confirm Values"));
  EXPECT_EQ(sideWord(), "Right");
  EXPECT_FALSE(item("answerAction")->isEnabled()) << "the right side starts unanswered";
  for (QQuickItem* option : shownItems("dropDownOption"))
    EXPECT_FALSE(option->property("expanded").toBool()) << "the control starts afresh";

  tapText("Steady throughout");
  tapText("Confirm Values");
  ASSERT_TRUE(waitForText("Complete"));
  EXPECT_TRUE(shows("See All Assessments"));
  // While the list reloads there is no next assessment, so a check for "Continue" made too early
  // would pass without proving anything.
  ASSERT_TRUE(waitUntil([&] { return listLoaded(); })) << "the list loads again";
  settle();
  screenshot("complete-without-next");
  EXPECT_FALSE(shows("Continue")) << "Standing March is the last of its category";

  tapText("See All Assessments");
  EXPECT_EQ(routes(), QStringList{"assessments"});
  // The submission completes one more row, from 3 of 8 to 4 of 8.
  EXPECT_TRUE(waitUntil([&] {
    return item("assessmentCounter")->property("text").toString() == "4/8 complete";
  })) << "the list shows the new completion mark";
}

TEST_F(AssessmentsScreen, AnswerSubmitContinueAndTheCountersGoBackToTheHost) {
  openList();
  scrollListToEnd();
  openAssessment("Wall Angel", "Stand with your head, back and hips against a wall.");
  EXPECT_TRUE(shows("Confirm"));
  tapText("My wrists lifted off");
  screenshot("multiple-choice");
  tapText("Confirm");
  ASSERT_TRUE(waitForText("Complete"));
  EXPECT_TRUE(shows("WALL ANGEL"));
  // The button appears only after the reload, because the next assessment is chosen from the
  // loaded list.
  ASSERT_TRUE(waitForText("Continue")) << "the next assessment once the list has loaded again";
  settle();
  screenshot("complete-with-next");

  tapText("Continue");
  ASSERT_TRUE(waitForText("Sit tall near the front of a chair, feet flat."))
      << "the next assessment opens with its information sheet";
  // The next assessment takes the place of the finished one, so the stack does not grow.
  EXPECT_EQ(routes(), (QStringList{"assessments", "assessment"}));
  EXPECT_EQ(navigator().pages().back().arguments.value("assessmentId").toLongLong(), 125);

  leaveModule();
  // The tapped row and "Continue" each count as a start, but only Wall Angel was submitted.
  EXPECT_NE(counters().find(R"("assessmentsStarted":2,"assessmentsSubmitted":1)"),
            std::string::npos)
      << counters();
}

// (Escape and the Dismiss action close it too: the accessibility suite presses those.)
TEST_F(AssessmentsScreen, TheInformationSheetClosesOnAPressAboveIt) {
  openList();
  scrollListToEnd();
  tapText("Wall Angel");
  const QString cue = "Stand with your head, back and hips against a wall.";
  ASSERT_TRUE(waitForText(cue)) << "the information sheet opens by itself";
  settle();
  QQuickWindow& window = host().view().window();
  QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(window.width() / 2, 8));
  ASSERT_TRUE(waitUntil([&] { return navigator().openDialogs().empty(); }, 5000));
  settle();
  EXPECT_FALSE(shows(cue));
  EXPECT_EQ(routes(), (QStringList{"assessments", "assessment"})) << "the page stays";
}

TEST_F(AssessmentsScreen, ADiscreteSliderOfFourReportsTheThirdOptionAtThree) {
  api::Assessment assessment;
  assessment.assessmentType = api::AssessmentType::discreteSlider;
  for (const std::int64_t n : {1, 2, 3, 4})
    assessment.availableAssessmentValues.push_back(
        {n, "Option " + std::to_string(n), 1, "v" + std::to_string(n),
         "http://127.0.0.1:9/level-" + std::to_string(n) + ".png"});
  start("directory");
  navigator().reset("test-discrete", {{"assessment", QVariant::fromValue(
                                                         features::assessments::valueOf(assessment))}});
  settle();
  QQuickItem* slider = item("answerSlider");
  EXPECT_EQ(slider->property("from").toDouble(), 1);
  EXPECT_EQ(slider->property("to").toDouble(), 4);
  EXPECT_EQ(item("sliderFixture")->property("reported").toString(), "none")
      << "nothing is reported before the first drag";

  tapSlider(3);
  EXPECT_EQ(item("sliderFixture")->property("reported").toString(), "v3");
  EXPECT_EQ(item("optionImage")->property("imageUrl").toString(), "http://127.0.0.1:9/level-3.png");
}

TEST_F(AssessmentsScreen, AVideoOfTwelvePointEightSecondsGivesWholeSecondsUpToTwelve) {
  start("directory");
  navigator().reset("test-video", {{"videoUrl", QUrl::fromLocalFile(KEST_TEST_CLIP).toString()}});
  settle();
  ASSERT_TRUE(waitUntil([&] {
    // The slider may not exist yet while the clip loads, so the search result is tested for null
    // on each pass.
    QQuickItem* slider = findNamed(host().view().window().contentItem(), "answerSlider");
    return slider && slider->isVisible();
  }, 15000)) << "the clip initialises";
  QQuickItem* slider = item("answerSlider");
  EXPECT_EQ(slider->property("from").toDouble(), 0);
  // 12.8 seconds are cut down to 12; rounding would give 13, which lies past the end of the clip.
  EXPECT_EQ(slider->property("to").toDouble(), 12);

  tapSlider(7);
  screenshot("video-slider");
  EXPECT_EQ(item("videoFixture")->property("reported").toString(), "7");
}

}  // namespace
}  // namespace kest::test
