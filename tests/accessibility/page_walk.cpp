#include "page_walk.h"

#include <QFont>
#include <QVariantMap>
#include <functional>

#include "support/event_loop.h"

namespace kest::test {
namespace {

// The information sheet shows its own close button only when the host asks for it.
const std::string kSheetCloseIcon =
    R"(, "theme": {"colors": {"show_assessment_preview_close_icon": true}})";

// Begins with a comma because start() splices it in behind the startingPage field.
const std::string kCategories =
    R"(, "workout_categories": [{"name": "Morning Routines", "tags": ["morning"]}])";

}  // namespace

// Pages opened as the module's first page, by the host's configuration.
struct PageWalk::StartCase {
  const char* name;
  std::string page;
  std::string extra;    // more configuration fields, each starting with a comma
  QString route;        // a page pushed on top, when the host cannot start on it
  QString readyText;    // shown once the page has its data
  QString namedControl;
};

// An assessment of each answer kind, with the information sheet that opens by itself.
struct PageWalk::AssessmentCase {
  const char* name;
  qint64 id;
  QString answerControl;  // objectName of the answer control, shown once the page is ready
  QString namedControl;
};

void PageWalk::SetUp() {
  ScreenTest::SetUp();
  // Listening comes before any start(), which reads baseUrl().
  server_.listen(0);
}

void PageWalk::start(const std::string& page, const std::string& extra, const std::string& path) {
  // The text is joined without escaping, so arguments must already be valid inside JSON. Page
  // "relief" with extra `, "reliefId": 1` ends as `"startingPage": "relief", "reliefId": 1}`.
  configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
            server_.baseUrl().toStdString() + path + R"(", "startingPage": ")" + page + "\"" +
            extra + "}");
}

bool PageWalk::waitForObject(const QString& name) {
  // The item is looked up again on each try, so one created or replaced during the wait is still
  // found.
  return waitUntil([&] {
    QQuickItem* found = findNamed(root(), name);
    return found && found->isVisible();
  }, 10000);
}

bool PageWalk::waitForLaidOutText(const QString& text) {
  // A std::function rather than auto, so that the lambda can call itself for the children.
  const std::function<bool(const QQuickItem*)> laidOut = [&](const QQuickItem* item) {
    if (!item->isVisible()) return false;
    if (item->inherits("QQuickText")) {
      // The text property keeps its original letters when the font capitalizes on display, so "Get
      // started" in an AllUppercase font has to be raised before it can match "GET STARTED".
      QString shown = item->property("text").toString();
      if (item->property("font").value<QFont>().capitalization() == QFont::AllUppercase)
        shown = shown.toUpper();
      if (shown == text) return true;
    }
    for (const QQuickItem* child : item->childItems())
      if (laidOut(child)) return true;
    return false;
  };
  return waitUntil([&] { return laidOut(root()); }, 20000);
}

bool PageWalk::waitForDialog() {
  return waitUntil([&] { return dialogOpen(); }, 10000);
}

void PageWalk::closeDialog() {
  // Going back closes the open dialog; the wait makes sure it is gone before the page beneath is
  // used.
  navigator().back();
  ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }, 5000));
  settle();
}

void PageWalk::openAssessment(qint64 id) {
  if (!routes().contains("assessments")) {
    start("assessments");
  } else {
    if (dialogOpen()) closeDialog();
    navigator().popUntil("assessments");
  }
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment", {{"assessmentId", QVariant::fromValue(id)}});
  ASSERT_TRUE(waitForDialog());
  ASSERT_TRUE(driver().waitForPagesAtRest(5000));
}

const std::vector<PageWalk::Walk>& PageWalk::walks() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<Walk> all = [] {
    std::vector<Walk> list;
    // The closure copies `c`: the list it refers to ends with the loop, while the walk runs much
    // later. The names become test names, so they must be unique and hold only letters, digits and
    // underscores.
    for (const StartCase& c : std::initializer_list<StartCase>{
             {"directory", "directory", "", "", "Improve your moves", "Prescriptions"},
             {"dashboard", "movement-health-dashboard", "", "", "Your Sessions", "Session Builder"},
             {"healthScore", "movement-health-dashboard", "", "health-score", "Body Segments",
              "SEE ALL"},
             {"assessments", "assessments", "", "", "Quick Checks", "Back"},
             {"prescriptions", "prescriptions", "", "", "Cat-Cow", "Cat-Cow"},
             {"relief", "relief", R"(, "reliefId": 1)", "", "GET STARTED", "GET STARTED"},
             {"sessionBuilder", "workout", "", "", "Session Builder", "Back"},
             {"sessions", "minis", kCategories, "", "Morning Routines", "Morning Mobility Flow"}})
      list.push_back({c.name, [c](PageWalk& walk) { walk.startPage(c); }});
    list.push_back({"healthScoreError", [](PageWalk& walk) { walk.failedHealthScore(); }});
    // Copied into the closure for the same reason as above; 101 with "discreteSlider" becomes the
    // walk assessment_discreteSlider.
    for (const AssessmentCase& c : std::initializer_list<AssessmentCase>{
             {"discreteSlider", 101, "answerSlider", "Answer"},
             {"dropDown", 102, "dropDownOption", "Information"},
             {"multipleChoice", 103, "choice", "Information"},
             {"videoSlider", 112, "answerSlider", "Answer"}})
      list.push_back({std::string("assessment_") + c.name,
                      [c](PageWalk& walk) { walk.assessment(c); }});
    list.push_back({"series", [](PageWalk& walk) { walk.series(); }});
    list.push_back({"prescription", [](PageWalk& walk) { walk.prescription(); }});
    list.push_back({"reliefFlow", [](PageWalk& walk) { walk.reliefFlow(); }});
    list.push_back({"session", [](PageWalk& walk) { walk.session(); }});
    list.push_back({"sessionError", [](PageWalk& walk) { walk.failedSession(); }});
    return list;
  }();
  return all;
}

void PageWalk::startPage(const StartCase& c) {
  start(c.page, c.extra);
  // For healthScore, the dashboard is started first and "health-score" is pushed over it.
  if (!c.route.isEmpty()) push(c.route);
  ASSERT_TRUE(waitForLaidOutText(c.readyText)) << visibleTexts().join(" | ").toStdString();
  atPage(c.name, c.namedControl);
}

void PageWalk::failedHealthScore() {
  // The path goes behind the backend's address, so this page's requests go to addresses under
  // /failing.
  start("movement-health-dashboard", "", "/failing");
  push("health-score");
  ASSERT_TRUE(waitForText("Something went wrong."));
  atPage("health score error", "GO BACK");
}

void PageWalk::assessment(const AssessmentCase& c) {
  // The theme field is needed for the "Close" control that the first check expects on the sheet.
  start("assessments", kSheetCloseIcon);
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment", {{"assessmentId", QVariant::fromValue(c.id)}});
  settle();
  ASSERT_TRUE(waitForDialog()) << "the information sheet opens by itself";
  atPage(QString(c.name) + " information sheet", "Close");
  closeDialog();
  // Waiting for the answer control comes after the sheet is closed, as the second check is about
  // the question itself.
  ASSERT_TRUE(waitForObject(c.answerControl));
  atPage(c.name, c.namedControl);
}

void PageWalk::series() {
  start("assessments");
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment-series", {{"serieId", QVariant::fromValue(qint64{10})}});
  ASSERT_TRUE(waitForText("QUESTION 1/3"));
  // The sheet is optional here: without one the wait runs out and the walk goes on, where
  // assessment() would fail.
  if (waitForDialog()) closeDialog();
  atPage("series", "Close");
  // Tapping close asks for confirmation first, so the walk gains a second stop at that dialog.
  tapObject("seriesClose");
  ASSERT_TRUE(waitForText("Leave Anyway"));
  atPage("series leave dialog", "Leave Anyway");
}

void PageWalk::prescription() {
  start("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(qint64{201})},
                                    {"index", QVariant::fromValue(qint64{0})}});
  ASSERT_TRUE(waitForText("PRESCRIPTION"));
  ASSERT_TRUE(waitForObject("prescriptionContent"));
  atPage("prescription", "Sound settings");
  tapObject("soundButton");
  ASSERT_TRUE(waitForText("Audio Settings"));
  atPage("prescription audio settings", "Timing Cues");
}

void PageWalk::reliefFlow() {
  // Two fragments follow each other, each with its own leading comma, and so form two separate
  // fields.
  start("relief", R"(, "reliefId": 1)" + kSheetCloseIcon);
  tapText("GET STARTED");
  ASSERT_TRUE(waitForText("TOE TOUCH"));
  ASSERT_TRUE(waitForDialog());
  atPage("relief flow information sheet", "Close");
  closeDialog();
  atPage("relief flow", "Mid-shin");
}

void PageWalk::session() {
  start("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  // The first tile is opened before the loop so that its answers can be checked while they show.
  tapObject("question-0");
  atPage("session builder open tile", "10 min");
  // 10 min, Resistance Band, Lower Body, Mobility.
  for (const auto& [question, answer] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
    // Question 0 is already open, so only its answer is tapped; the pair {2, 1} taps question-2
    // and then answer-2-1.
    if (question > 0) tapObject("question-" + QString::number(question));
    tapObject("answer-" + QString::number(question) + "-" + QString::number(answer));
  }
  tapText("BUILD SESSION");
  ASSERT_TRUE(waitForText("Get Started"));
  atPage("session overview", "Get Started");

  tapText("Get Started");
  bool exerciseSeen = false;
  // The number of exercises is not assumed; the limit of 40 steps ends a session that never
  // completes.
  for (int step = 0; step < 40 && !shows("Complete"); ++step) {
    // One reading of the texts serves both the test and the choice of name, so the two cannot
    // disagree if the screen changes in between.
    const QStringList texts = visibleTexts();
    if (texts.contains("STARTING IN") || texts.contains("NEXT EXERCISE")) {
      atPage(texts.contains("STARTING IN") ? "session phase" : "session coming up", "Next");
      tapObject("stepForwardButton");
      continue;
    }
    ASSERT_TRUE(waitForObject("playButton"));
    atPage("session exercise", "Sound settings");
    // The sound and leave dialogs are visited on the first exercise only; later exercises are
    // checked and skipped.
    if (!exerciseSeen) {
      exerciseSeen = true;
      tapObject("soundButton");
      ASSERT_TRUE(waitForText("Audio Settings"));
      atPage("session audio settings", "Form Tips");
      // The settings must close before the back button is tapped, and the leave dialog is then
      // dismissed without leaving, so the session can go on.
      closeDialog();
      tapObject("exerciseBackButton");
      ASSERT_TRUE(waitForDialog());
      atPage("session leave dialog", "Close");
      closeDialog();
    }
    tapObject("nextButton");
  }
  // Also catches the loop ending at its limit.
  ASSERT_TRUE(shows("Complete"));
  atPage("session summary", "Close");
}

void PageWalk::failedSession() {
  start("minis", kCategories, "/failing");
  ASSERT_TRUE(waitForText("Something went wrong."));
  atPage("sessions error", "GO BACK");
  // Pushed on top of the failed list, this page reports its own message, so the wait cannot be met
  // by the earlier error text.
  navigator().push("buildr-session-loading");
  ASSERT_TRUE(waitForText("Workout not found with attributes selected"));
  atPage("session loading error", "GO BACK");
}

}  // namespace kest::test
