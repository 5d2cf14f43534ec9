// Every page of the module against the demo backend, with the dialogs one tap away: each shown
// control must carry an accessible role and a name a screen reader can say, and the press actions
// assistive technology sends must do what a tap does.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "accessible_controls.h"
#include "backend/server.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

class AccessibilityScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
  }
  void start(const std::string& page, const std::string& extra = "", const std::string& path = "") {
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() + path + R"(", "startingPage": ")" + page + "\"" +
              extra + "}");
  }
  [[nodiscard]] QQuickItem* root() { return host().view().window().contentItem(); }
  [[nodiscard]] bool dialogOpen() { return !navigator().openDialogs().empty(); }
  [[nodiscard]] bool waitForObject(const QString& name) {
    return waitUntil([&] {
      QQuickItem* found = findNamed(root(), name);
      return found && found->isVisible();
    }, 10000);
  }
  [[nodiscard]] bool waitForDialog() { return waitUntil([&] { return dialogOpen(); }, 10000); }
  void closeDialog() {
    navigator().back();
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }, 5000));
    settle();
  }

  // Walks what is shown: every control is named, and `expectedName` (a name taken from what the
  // page shows) is among the names, so a page that did not show its content cannot pass.
  void expectNamed(const QString& where, const QString& expectedName) {
    settle();
    screenshot("accessibility-" + QString(where).replace(' ', '-'));
    QStringList unnamed;
    QStringList names;
    for (const ShownControl& control : shownControls(root())) {
      if (control.named())
        names << control.name;
      else
        unnamed << control.describe();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << where.toStdString() << ": controls a screen reader cannot name:\n  "
                                   << unnamed.join("\n  ").toStdString();
    EXPECT_TRUE(names.contains(expectedName))
        << where.toStdString() << ": no control named '" << expectedName.toStdString()
        << "'; named: " << names.join(", ").toStdString();
  }
  // Sends the press action to the shown control named `name`.
  void press(const QString& name) {
    QObject* accessible = findAccessible(root(), name);
    ASSERT_NE(accessible, nullptr) << "no shown control named " << name.toStdString();
    QMetaObject::invokeMethod(accessible, "pressAction");
    settle();
  }
  [[nodiscard]] bool checked(const QString& name) {
    QObject* accessible = findAccessible(root(), name);
    EXPECT_NE(accessible, nullptr) << "no shown control named " << name.toStdString();
    return accessible && accessible->property("checked").toBool();
  }

  backend::Server server_;
};

// Pages opened as the module's first page, by the host's configuration.
struct StartCase {
  const char* name;
  std::string page;
  std::string extra;    // more configuration fields, each starting with a comma
  QString route;        // a page pushed on top, when the host cannot start on it
  QString readyText;    // shown once the page has its data
  QString namedControl;
};

class StartPages : public AccessibilityScreen, public testing::WithParamInterface<StartCase> {};

TEST_P(StartPages, EveryControlIsNamed) {
  const StartCase& c = GetParam();
  start(c.page, c.extra);
  if (!c.route.isEmpty()) push(c.route);
  ASSERT_TRUE(waitForText(c.readyText)) << visibleTexts().join(" | ").toStdString();
  expectNamed(c.name, c.namedControl);
}

// The information sheet shows its own close button only when the host asks for it.
const std::string kSheetCloseIcon =
    R"(, "theme": {"colors": {"show_assessment_preview_close_icon": true}})";

const std::string kCategories =
    R"(, "workout_categories": [{"name": "Morning Routines", "tags": ["morning"]}])";

INSTANTIATE_TEST_SUITE_P(
    Pages, StartPages,
    testing::Values(
        StartCase{"directory", "directory", "", "", "Improve your moves", "Prescriptions"},
        StartCase{"dashboard", "movement-health-dashboard", "", "", "Your Sessions",
                  "Session Builder"},
        StartCase{"healthScore", "movement-health-dashboard", "", "health-score", "Body Segments",
                  "SEE ALL"},
        StartCase{"assessments", "assessments", "", "", "Quick Checks", "Back"},
        StartCase{"prescriptions", "prescriptions", "", "", "Cat-Cow", "Cat-Cow"},
        StartCase{"relief", "relief", R"(, "reliefId": 1)", "", "GET STARTED", "GET STARTED"},
        StartCase{"sessionBuilder", "workout", "", "", "Session Builder", "Back"},
        StartCase{"sessions", "minis", kCategories, "", "Morning Routines",
                  "Morning Mobility Flow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessibilityScreen, PagesThatCouldNotLoadOfferANamedWayBack) {
  start("movement-health-dashboard", "", "/failing");
  push("health-score");
  ASSERT_TRUE(waitForText("Something went wrong."));
  expectNamed("health score error", "GO BACK");
}

// An assessment of each answer kind, with the information sheet that opens by itself.
struct AssessmentCase {
  const char* name;
  qint64 id;
  QString answerControl;  // objectName of the answer control, shown once the page is ready
  QString namedControl;
};

class AssessmentPages : public AccessibilityScreen,
                        public testing::WithParamInterface<AssessmentCase> {};

TEST_P(AssessmentPages, TheSheetAndTheAnswerControlsAreNamed) {
  const AssessmentCase& c = GetParam();
  start("assessments", kSheetCloseIcon);
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment", {{"assessmentId", QVariant::fromValue(c.id)}});
  settle();
  ASSERT_TRUE(waitForDialog()) << "the information sheet opens by itself";
  expectNamed(QString(c.name) + " information sheet", "Close");
  closeDialog();
  ASSERT_TRUE(waitForObject(c.answerControl));
  expectNamed(c.name, c.namedControl);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AssessmentPages,
    testing::Values(AssessmentCase{"discreteSlider", 101, "answerSlider", "Answer"},
                    AssessmentCase{"dropDown", 102, "dropDownOption", "Information"},
                    AssessmentCase{"multipleChoice", 103, "choice", "Information"},
                    AssessmentCase{"videoSlider", 112, "answerSlider", "Answer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessibilityScreen, ASeriesAndItsLeaveDialogAreNamed) {
  start("assessments");
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment-series", {{"serieId", QVariant::fromValue(qint64{10})}});
  ASSERT_TRUE(waitForText("QUESTION 1/3"));
  if (waitForDialog()) closeDialog();
  expectNamed("series", "Close");
  tapObject("seriesClose");
  ASSERT_TRUE(waitForText("Leave Anyway"));
  expectNamed("series leave dialog", "Leave Anyway");
}

TEST_F(AccessibilityScreen, ThePrescriptionAndItsAudioSettingsAreNamed) {
  start("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(qint64{201})},
                                    {"index", QVariant::fromValue(qint64{0})}});
  ASSERT_TRUE(waitForText("PRESCRIPTION"));
  ASSERT_TRUE(waitForObject("prescriptionContent"));
  expectNamed("prescription", "Sound settings");
  tapObject("soundButton");
  ASSERT_TRUE(waitForText("Audio Settings"));
  expectNamed("prescription audio settings", "Timing Cues");
}

TEST_F(AccessibilityScreen, TheReliefFlowIsNamed) {
  start("relief", R"(, "reliefId": 1)" + kSheetCloseIcon);
  tapText("GET STARTED");
  ASSERT_TRUE(waitForText("TOE TOUCH"));
  ASSERT_TRUE(waitForDialog());
  expectNamed("relief flow information sheet", "Close");
  closeDialog();
  expectNamed("relief flow", "Mid-shin");
}

TEST_F(AccessibilityScreen, ASessionFromOpenTileToSummaryIsNamed) {
  start("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  tapObject("question-0");
  expectNamed("session builder open tile", "10 min");
  // 10 min, Resistance Band, Lower Body, Mobility.
  for (const auto& [question, answer] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
    if (question > 0) tapObject("question-" + QString::number(question));
    tapObject("answer-" + QString::number(question) + "-" + QString::number(answer));
  }
  tapText("BUILD SESSION");
  ASSERT_TRUE(waitForText("Get Started"));
  expectNamed("session overview", "Get Started");

  tapText("Get Started");
  bool exerciseSeen = false;
  for (int step = 0; step < 40 && !shows("Complete"); ++step) {
    const QStringList texts = visibleTexts();
    if (texts.contains("STARTING IN") || texts.contains("NEXT EXERCISE")) {
      expectNamed(texts.contains("STARTING IN") ? "session phase" : "session coming up", "Next");
      tapObject("stepForwardButton");
      continue;
    }
    ASSERT_TRUE(waitForObject("playButton"));
    expectNamed("session exercise", "Sound settings");
    if (!exerciseSeen) {
      exerciseSeen = true;
      tapObject("soundButton");
      ASSERT_TRUE(waitForText("Audio Settings"));
      expectNamed("session audio settings", "Form Tips");
      closeDialog();
      tapObject("exerciseBackButton");
      ASSERT_TRUE(waitForDialog());
      expectNamed("session leave dialog", "Close");
      closeDialog();
    }
    tapObject("nextButton");
  }
  ASSERT_TRUE(shows("Complete"));
  expectNamed("session summary", "Close");
}

TEST_F(AccessibilityScreen, AFailedSessionOffersANamedWayBack) {
  start("minis", kCategories, "/failing");
  ASSERT_TRUE(waitForText("Something went wrong."));
  expectNamed("sessions error", "GO BACK");
  navigator().push("buildr-session-loading");
  ASSERT_TRUE(waitForText("Workout not found with attributes selected"));
  expectNamed("session loading error", "GO BACK");
}

// The actions a screen reader sends reach the same code as taps.
TEST_F(AccessibilityScreen, PressActionsDoWhatTapsDo) {
  start("directory");
  ASSERT_TRUE(waitForText("Improve your moves"));
  press("Assessments");
  EXPECT_EQ(routes(), (QStringList{"directory", "assessments"}));
  ASSERT_TRUE(waitForText("Quick Checks"));
  press("Back");
  EXPECT_EQ(routes(), QStringList{"directory"});

  start("movement-health-dashboard");
  push("health-score");
  ASSERT_TRUE(waitForText("SEE ALL"));
  press("SEE ALL");
  EXPECT_TRUE(waitForText("SEE LESS"));
  EXPECT_NE(findAccessible(root(), "SEE LESS"), nullptr) << "the name follows the shown text";

  start("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  press("Cat-Cow");
  EXPECT_EQ(routes(), (QStringList{"prescriptions", "prescription"}));
  ASSERT_TRUE(waitForObject("prescriptionContent"));
  press("Sound settings");
  ASSERT_TRUE(waitForText("Audio Settings"));
  const bool before = checked("Timing Cues");
  press("Timing Cues");
  EXPECT_NE(checked("Timing Cues"), before) << "the switch flips and reports its new state";
}

TEST_F(AccessibilityScreen, TheAnswerSliderStepsByAction) {
  start("assessments");
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment", {{"assessmentId", QVariant::fromValue(qint64{101})}});
  ASSERT_TRUE(waitForDialog());
  closeDialog();
  QQuickItem* slider = item("answerSlider");
  ASSERT_NE(slider, nullptr);
  const double start = slider->property("value").toDouble();
  QMetaObject::invokeMethod(accessibleOf(slider), "increaseAction");
  settle();
  EXPECT_EQ(slider->property("value").toDouble(), start + 1);
  QMetaObject::invokeMethod(accessibleOf(slider), "decreaseAction");
  settle();
  EXPECT_EQ(slider->property("value").toDouble(), start);
}

}  // namespace
}  // namespace kest::test
