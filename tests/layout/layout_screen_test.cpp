// Every page of the module, as the page walk reaches them and as the walks of this check reach
// the pages the shared walk leaves out (both completion dialogs, the exercise screens with their
// form tips, the next prescription, every tile of the session builder open), at phone sizes from
// 320x568 to a 768x1024 tablet and at larger text sizes: no text is cut off without an ellipsis
// or elided where its lines are not limited, no word breaks inside, no two shown items overlap,
// nothing hides under a docked bar, and every item is in the window or can be scrolled into it.
// The walks run at 390x844; each page is also seen at the other sizes of its text scale in turn
// (the window resized under it, as a host may), so each walk runs once per text scale.
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "layout_faults.h"
#include "page_walk.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

struct TextSize {
  double scale;
  std::vector<QSize> windows;
};

const TextSize kTextSizes[] = {
    {1.0, {{390, 844}, {320, 568}, {360, 640}, {430, 932}, {768, 1024}}},
    {1.3, {{390, 844}, {320, 568}, {360, 640}}},
    {2.0, {{390, 844}, {320, 568}, {430, 932}, {768, 1024}}},
};

class Layout;

// A walk of this check: the shared walks, and those over the pages they leave out.
struct LayoutWalk {
  std::string name;
  std::function<void(Layout&)> run;
};

class Layout : public PageWalk,
               public testing::WithParamInterface<std::tuple<TextSize, LayoutWalk>> {
 public:
  static std::vector<LayoutWalk> allWalks();

 protected:
  Layout() { textScale = std::get<0>(GetParam()).scale; }

  // The page is checked at the size the walk runs at, then (the first time the walk reaches it)
  // at every other size in turn, and the window is given back its size.
  void atPage(const QString& where, const QString&) override {
    QQuickWindow& window = host().view().window();
    const QSize walkedAt = window.size();
    settle();
    check(where);
    if (!checked_.insert(where).second) return;
    for (const QSize& size : std::get<0>(GetParam()).windows) {
      if (size == walkedAt) continue;
      window.resize(size);
      settle();
      check(where);
    }
    window.resize(walkedAt);
    settle();
  }

 private:
  void check(const QString& where) {
    QQuickWindow& window = host().view().window();
    const QString screen = demo::screenName(window.size(), textScale);
    screenshot("layout-" + screen + "-" + QString(where).replace(' ', '-'));
    QStringList faults;
    for (const LayoutFault& fault : layoutFaults(window)) faults << fault.describe();
    EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << " at " << screen.toStdString()
                                  << ":\n  " << faults.join("\n  ").toStdString();
  }

  // Taps the answer control's action once it takes a tap.
  void confirmAnswer() {
    ASSERT_TRUE(waitUntil([&] {
      QQuickItem* action = findNamed(root(), "answerAction");
      return action && action->isVisible() && action->isEnabled();
    }, 5000));
    tapObject("answerAction");
  }

  // Clicks the shown discrete slider at `position`.
  void clickSlider(double position) {
    QQuickItem* slider = findNamed(root(), "answerSlider");
    ASSERT_NE(slider, nullptr);
    const double from = slider->property("from").toDouble();
    const double to = slider->property("to").toDouble();
    const QPointF at = slider->mapToScene(
        QPointF(slider->property("leftPadding").toDouble() +
                    (position - from) / (to - from) * slider->property("availableWidth").toDouble(),
                slider->height() / 2));
    QTest::mouseClick(&host().view().window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    settle();
  }

  // Closes the information sheet that opens by itself shortly after a question shows.
  void closeSheetIfOpen() {
    if (waitUntil([&] { return dialogOpen(); }, 2000)) closeDialog();
  }

  // The assessment list, then `route` pushed over it with `arguments`.
  void fromTheAssessments(const QString& route, const QVariantMap& arguments) {
    start("assessments");
    ASSERT_TRUE(waitForText("Quick Checks"));
    navigator().push(route, arguments);
  }

  // The last question's choice answered and confirmed: the completion dialog named `page`.
  void lastChoiceToCompletion(const char* page) {
    closeSheetIfOpen();
    ASSERT_TRUE(waitForObject("choice"));
    tapText("It rounded a little near the end");
    confirmAnswer();
    ASSERT_TRUE(waitForDialog());
    ASSERT_TRUE(waitForText("See All Assessments")) << visibleTexts().join(" | ").toStdString();
    atPage(page, "See All Assessments");
  }

  // A single assessment answered: its completion dialog, with the next assessment offered.
  void assessmentComplete() {
    fromTheAssessments("assessment", {{"assessmentId", QVariant::fromValue(qint64{103})}});
    lastChoiceToCompletion("assessment complete dialog");
  }

  // A series answered to its end: the series' completion dialog.
  void seriesComplete() {
    fromTheAssessments("assessment-series", {{"serieId", QVariant::fromValue(qint64{10})}});
    ASSERT_TRUE(waitForText("QUESTION 1/3"));
    closeSheetIfOpen();
    clickSlider(2);
    confirmAnswer();
    ASSERT_TRUE(waitForText("QUESTION 2/3"));
    closeSheetIfOpen();
    ASSERT_TRUE(waitForLaidOutText("5 to 10 cm from the wall"));
    tapText("5 to 10 cm from the wall");
    confirmAnswer();
    ASSERT_TRUE(waitForText("QUESTION 3/3"));
    lastChoiceToCompletion("series complete dialog");
  }

  // The next prescription's preview, then the prescription screen it opens with its form tips.
  void nextPrescriptionAndTips() {
    start("prescriptions");
    ASSERT_TRUE(waitForText("Cat-Cow"));
    navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(qint64{201})},
                                      {"index", QVariant::fromValue(qint64{0})}});
    ASSERT_TRUE(waitForObject("prescriptionContent"));
    tapObject("nextButton");
    ASSERT_TRUE(waitForText("NEXT PRESCRIPTION"));
    atPage("next prescription", "Next");
    tapObject("previewNextButton");
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }, 5000));
    ASSERT_TRUE(waitForObject("prescriptionContent"));
    tapObject("formTipsButton");
    atPage("prescription form tips", "Timer");
  }

  // The session builder with each of its tiles open in turn, then a workout exercise with its
  // form tips.
  void builderTilesAndWorkoutTips() {
    start("workout");
    ASSERT_TRUE(waitForText("Session Builder"));
    for (const auto& [question, answer] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
      tapObject("question-" + QString::number(question));
      ASSERT_TRUE(waitForObject("answer-" + QString::number(question) + "-" +
                                QString::number(answer)));
      atPage("session builder tile " + QString::number(question + 1), "");
      tapObject("answer-" + QString::number(question) + "-" + QString::number(answer));
    }
    tapText("BUILD SESSION");
    ASSERT_TRUE(waitForText("Get Started"));
    tapText("Get Started");
    for (int step = 0; step < 3 && !findNamed(root(), "cueButton"); ++step)
      if (findNamed(root(), "stepForwardButton")) tapObject("stepForwardButton");
    ASSERT_TRUE(waitForObject("cueButton"));
    tapObject("cueButton");
    atPage("session exercise form tips", "Timer");
  }

  std::set<QString> checked_;
};

std::vector<LayoutWalk> Layout::allWalks() {
  std::vector<LayoutWalk> all;
  for (const PageWalk::Walk& walk : PageWalk::walks())
    all.push_back({walk.name, [run = walk.run](Layout& layout) { run(layout); }});
  all.push_back({"assessmentComplete", [](Layout& l) { l.assessmentComplete(); }});
  all.push_back({"seriesComplete", [](Layout& l) { l.seriesComplete(); }});
  all.push_back({"nextPrescriptionAndTips", [](Layout& l) { l.nextPrescriptionAndTips(); }});
  all.push_back({"builderTilesAndWorkoutTips", [](Layout& l) { l.builderTilesAndWorkoutTips(); }});
  return all;
}

void PrintTo(const LayoutWalk& walk, std::ostream* out) { *out << walk.name; }

TEST_P(Layout, HoldsOnEveryPage) { std::get<1>(GetParam()).run(*this); }

INSTANTIATE_TEST_SUITE_P(
    Screens, Layout,
    testing::Combine(testing::ValuesIn(kTextSizes), testing::ValuesIn(Layout::allWalks())),
    [](const auto& info) {
      // "text1_directory", "text13_series" (at 1.3), "text2_series"
      QString scale = QString::number(std::get<0>(info.param).scale);
      return "text" + scale.remove('.').toStdString() + "_" + std::get<1>(info.param).name;
    });

void PrintTo(const TextSize& size, std::ostream* out) { *out << "text scale " << size.scale; }

}  // namespace
}  // namespace kest::test
