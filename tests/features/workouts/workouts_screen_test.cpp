// The workout pages against the demo backend: the questionnaire, the loading and overview
// pages, the runner from the first phase to the summary (heard, too), and the ready-made sessions.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include "backend/server.h"
#include "media/audio_cues.h"
#include "module/module_keys_manager.h"
#include "screen_fixture.h"
#include "support/event_loop.h"
#include "support/sound/require_sound.h"
#include "support/sound/sink_recorder.h"
#include "support/sound/sound_analysis.h"

namespace kest::test {
namespace {

class WorkoutsScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
  }
  void open(const std::string& startingPage, const std::string& categories = "[]") {
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() + R"(", "startingPage": ")" + startingPage +
              R"(", "workout_categories": )" + categories + "}");
  }
  [[nodiscard]] bool tileEnabled(int question) {
    return item("question-" + QString::number(question))->isEnabled();
  }
  [[nodiscard]] bool tileOpen(int question) {
    return item("question-" + QString::number(question))->property("expanded").toBool();
  }
  void openTile(int question) {
    tapObject("question-" + QString::number(question));
  }
  void tapAnswer(int question, int answer) {
    tapObject("answer-" + QString::number(question) + "-" + QString::number(answer));
  }
  // One answer per question, opening each tile in turn: {question, answer id}.
  void answer(const std::vector<std::pair<int, int>>& answers) {
    for (const auto& [question, id] : answers) {
      openTile(question);
      tapAnswer(question, id);
    }
  }
  [[nodiscard]] bool buildEnabled() { return item("buildSessionButton")->isEnabled(); }
  [[nodiscard]] int counter(const char* name) {
    auto counters =
        host().view().context().container().read(module::usageDataManagerProvider).toMap();
    return counters[name].get<int>();
  }
  // Answers the questionnaire so that the demo backend picks "Balance Basics" (two blocks:
  // Balance with two exercises twice, then Steady with one).
  void answerForBalanceBasics() {
    answer({{0, 0}, {1, 1}, {2, 1}, {3, 0}});  // 10 min, Resistance Band, Lower Body, Mobility
  }
  void buildAndOpenOverview() {
    tapText("BUILD SESSION");
    EXPECT_TRUE(shows("building your session"));
    ASSERT_TRUE(waitForText("Get Started"));
    settle();
  }
  // The phase and coming-up screens' forward button, or the exercise's next control.
  void forward() {
    if (!visibleTexts().contains("NEXT EXERCISE") && !visibleTexts().contains("STARTING IN"))
      tapObject("nextButton");
    else
      tapObject("stepForwardButton");
  }

  backend::Server server_;
};

TEST_F(WorkoutsScreen, QuestionTilesOpenInOrderAndBuildNeedsFourAnswers) {
  open("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  settle();
  screenshot("questionnaire");
  EXPECT_TRUE(tileEnabled(0));
  EXPECT_FALSE(tileEnabled(1));
  EXPECT_FALSE(tileEnabled(3));
  EXPECT_FALSE(buildEnabled());

  openTile(0);
  tapAnswer(0, 0);  // 10 min
  EXPECT_TRUE(tileEnabled(1));
  EXPECT_FALSE(tileEnabled(2));
  openTile(1);
  EXPECT_FALSE(tileOpen(0)) << "one tile open at a time";
  tapAnswer(1, 1);  // Resistance Band
  tapAnswer(1, 3);  // Yoga Mat
  tapAnswer(1, 2);  // Dumbbells
  screenshot("questionnaire-answered");
  EXPECT_TRUE(buildEnabled()) << "one time and three pieces of equipment";

  // Taking the time back disables the equipment tile; its answers stay chosen.
  openTile(0);
  tapAnswer(0, 0);
  EXPECT_FALSE(tileEnabled(1));
  EXPECT_FALSE(buildEnabled());
  tapAnswer(0, 1);  // 15 min
  EXPECT_TRUE(tileEnabled(1));
  EXPECT_TRUE(buildEnabled());
}

TEST_F(WorkoutsScreen, BuildingReplacesTheLoadingPageWithTheOverview) {
  open("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  settle();
  answerForBalanceBasics();
  buildAndOpenOverview();
  screenshot("overview");
  EXPECT_EQ(routes(), (QStringList{"workout", "buildr-session-overview"}));
  EXPECT_TRUE(shows("LOWER BODY"));
  EXPECT_TRUE(shows("Balance Basics"));
  EXPECT_TRUE(shows("10 minutes"));
  EXPECT_TRUE(shows("3 exercises")) << "each exercise of a repeated block counts once";
  EXPECT_TRUE(shows("None")) << "no equipment needed";
  EXPECT_TRUE(shows("Balance"));
  EXPECT_TRUE(shows("Steady"));

  // An exercise's information shows its name and clip in a dialog.
  tapObject("exerciseInfoButton");
  ASSERT_TRUE(waitUntil([&] { return navigator().dialogOpen(); }, 5000));
  settle();
  QObject* preview = navigator().openDialogs().front();
  EXPECT_EQ(preview->property("title").toString(), "Single-Leg Balance");
  const QString clip = preview->property("videoUrl").toString();
  EXPECT_TRUE(clip.endsWith("/media/videos/single-leg-balance.mp4")) << clip.toStdString();
  navigator().back();
  ASSERT_TRUE(waitUntil([&] { return !navigator().dialogOpen(); }, 5000));
  settle();

  tapText("Get Started");
  EXPECT_EQ(counter("workoutsStarted"), 1);
  EXPECT_TRUE(shows("PHASE 1 / 2"));
  screenshot("phase");
  // Back on the first phase closes the runner.
  tapObject("stepBackButton");
  EXPECT_EQ(routes(), (QStringList{"workout", "buildr-session-overview"}));

  // Going back from the overview finds the questionnaire started over.
  navigator().pop();
  settle();
  EXPECT_FALSE(buildEnabled());
}

TEST_F(WorkoutsScreen, AWorkoutThatCannotBeFoundSaysSoAndGoesBack) {
  open("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  settle();
  // Lower-body recovery with only a resistance band: the backend finds nothing.
  answer({{0, 2}, {1, 1}, {2, 1}, {3, 2}});  // 30 min, Resistance Band, Lower Body, Recovery
  tapText("BUILD SESSION");
  ASSERT_TRUE(waitForText("Workout not found with attributes selected"));
  settle();
  screenshot("not-found");
  tapText("GO BACK");
  EXPECT_EQ(routes(), QStringList{"workout"});
}

TEST_F(WorkoutsScreen, TheRunnerGoesFromPhaseToSummaryAndCountsOneCompletion) {
  open("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  settle();
  answerForBalanceBasics();
  buildAndOpenOverview();
  tapText("Get Started");

  QStringList seen;
  for (int step = 0; step < 40 && !shows("Complete"); ++step) {
    const QStringList texts = visibleTexts();
    if (texts.contains("STARTING IN")) {
      seen << texts.filter("PHASE ").value(0);
    } else if (texts.contains("NEXT EXERCISE")) {
      seen << (texts.contains("GET READY") ? "get ready" : "take a rest");
      if (seen.size() == 2) screenshot("coming-up");
    } else {
      ASSERT_TRUE(waitUntil([&] { return !visibleTexts().filter(" of 5").isEmpty() ||
                                         shows("Last move"); }));
      seen << (shows("Last move") ? "Last move" : visibleTexts().filter(" of 5").value(0));
      if (seen.size() == 3) screenshot("exercise");
    }
    forward();
  }
  ASSERT_TRUE(shows("Complete"));
  screenshot("success");
  EXPECT_EQ(seen, (QStringList{"PHASE 1 / 2", "get ready", "Move 1 of 5", "take a rest",
                               "Move 2 of 5", "take a rest", "Move 3 of 5", "take a rest",
                               "Move 4 of 5", "PHASE 2 / 2", "take a rest", "Last move"}));
  EXPECT_TRUE(shows("BALANCE BASICS"));
  EXPECT_TRUE(shows("10 min"));
  EXPECT_TRUE(shows("5"));
  EXPECT_EQ(counter("workoutsCompleted"), 1);

  tapObject("completeCloseButton");
  EXPECT_EQ(routes(), QStringList{"workout"});
  EXPECT_EQ(counter("workoutsCompleted"), 1);
  navigator().exit();
  drainEvents();
  EXPECT_NE(hostOutput().find(R"("workoutsStarted":1)"), std::string::npos) << hostOutput();
  EXPECT_NE(hostOutput().find(R"("workoutsCompleted":1)"), std::string::npos) << hostOutput();
}

TEST_F(WorkoutsScreen, FormTipsAndSoundSettingsPauseTheCountDownAndLeavingCountsNoCompletion) {
  open("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  settle();
  answerForBalanceBasics();
  buildAndOpenOverview();
  tapText("Get Started");
  forward();
  EXPECT_TRUE(shows("GET READY"));
  tapObject("stepBackButton");
  EXPECT_TRUE(shows("PHASE 1 / 2")) << "back on the first pause returns to the phase";
  forward();
  forward();
  ASSERT_TRUE(waitUntil([&] { return shows("Move 1 of 5"); }))
      << visibleTexts().join("|").toStdString();
  ASSERT_TRUE(waitUntil([&] { return item("playButton") != nullptr; }));

  // The exercise counts down from its duration at once (30 s here, after an instant at 0:31).
  ASSERT_TRUE(waitUntil([&] { return item("timerFigure")->property("text") == "0:28"; }, 10000))
      << item("timerFigure")->property("text").toString().toStdString();
  tapObject("cueButton");
  QTest::qWait(600);
  screenshot("form-tips");
  const QString before = item("timerFigure")->property("text").toString();
  QTest::qWait(1500);
  EXPECT_EQ(item("timerFigure")->property("text").toString(), before) << "paused";
  EXPECT_EQ(item("timerFigure")->parentItem()->height(), 0) << "hidden";
  tapObject("cueButton");

  // The sound settings pause the count as well; confirming them plays on.
  tapObject("soundButton");
  ASSERT_TRUE(waitForText("Audio Settings"));
  const QString atSettings = item("timerFigure")->property("text").toString();
  QTest::qWait(1500);
  EXPECT_EQ(item("timerFigure")->property("text").toString(), atSettings) << "paused";
  tapText("Confirm");
  EXPECT_TRUE(waitUntil(
      [&] { return item("timerFigure")->property("text").toString() != atSettings; }, 3000))
      << "plays on";

  tapObject("exerciseBackButton");
  EXPECT_TRUE(shows("Leave without finishing?"));
  screenshot("leave-dialog");
  tapText("Leave Anyway");
  EXPECT_EQ(routes(), (QStringList{"workout", "buildr-session-overview"}));
  EXPECT_EQ(counter("workoutsCompleted"), 0);
}

// The recording judged for `clip` starting between `asked` and 250 ms after `shown`.
sound::Hearing hearWhileOpening(const sound::SinkRecorder& recorder, const sound::Clip& clip,
                                double asked, double shown) {
  const double halfWay = (shown - asked) / 2;
  return sound::hear(recorder.envelope(), {{&clip, asked + halfWay}}, halfWay + 0.25);
}

// Heard through the sound server: the phase screen's welcome sound once as it opens, and the
// completion screen's complete sound once, and nothing else. Each starts while its screen is
// made: after the step that opens it, and at the latest 250 ms after the screen shows (making
// the page takes longer than that in a sanitizer build, so neither end alone is the moment).
TEST_F(WorkoutsScreen, ThePhaseAndCompletionScreensSoundTheirClipOnce) {
  KEST_REQUIRE_SOUND_RECORDING();
  const sound::Clip welcome = sound::loadClip("welcome", media::welcomeCue());
  const sound::Clip complete = sound::loadClip("complete", media::completeCue());
  open("workout");
  ASSERT_TRUE(waitForText("Session Builder"));
  settle();
  answerForBalanceBasics();
  buildAndOpenOverview();

  sound::SinkRecorder recorder;
  ASSERT_TRUE(recorder.start()) << recorder.error();
  const double tapped = recorder.secondsNow();
  tapText("Get Started");
  ASSERT_TRUE(waitUntil([&] { return shows("PHASE 1 / 2"); }, 20000));
  const double opened = recorder.secondsNow();
  QTest::qWait(static_cast<int>(welcome.envelope.seconds() * 1000) + 500);
  recorder.stop();
  const sound::Hearing welcomed = hearWhileOpening(recorder, welcome, tapped, opened);
  EXPECT_TRUE(welcomed.ok()) << welcomed.describe();

  // On to the last move, paused there so that its own clips are quiet.
  for (int step = 0; step < 40 && !shows("Last move"); ++step) {
    if (!shows("STARTING IN") && !shows("NEXT EXERCISE")) {
      ASSERT_TRUE(waitUntil([&] { return !visibleTexts().filter(" of 5").isEmpty() ||
                                         shows("Last move"); }));
    }
    if (!shows("Last move")) forward();
  }
  ASSERT_TRUE(shows("Last move"));
  ASSERT_TRUE(waitUntil([&] { return item("playButton") != nullptr; }));
  if (item("playButton")->property("asset").toString() == "pause_icon.svg") tapObject("playButton");

  ASSERT_TRUE(recorder.start()) << recorder.error();
  const double forwarded = recorder.secondsNow();
  forward();
  ASSERT_TRUE(waitUntil([&] { return shows("Complete"); }, 20000));
  const double finished = recorder.secondsNow();
  QTest::qWait(static_cast<int>(complete.envelope.seconds() * 1000) + 500);
  recorder.stop();
  const sound::Hearing completed = hearWhileOpening(recorder, complete, forwarded, finished);
  EXPECT_TRUE(completed.ok()) << completed.describe();
}

TEST_F(WorkoutsScreen, ReadyMadeSessionsShowCategoriesAndOpenATemplate) {
  open("minis",
       R"([{"name": "Morning Routines", "tags": ["morning"]}, {"name": "Desk Breaks", "tags": ["desk"]}])");
  ASSERT_TRUE(waitForText("Your Sessions"));
  settle();
  screenshot("sessions");
  EXPECT_TRUE(shows("Recommended for you"));
  EXPECT_TRUE(shows("Morning Routines"));
  EXPECT_TRUE(item("category-Desk Breaks")->isVisible()) << "the second row, further down";
  EXPECT_FALSE(item("sessionsGrid")->isVisible());

  tapText("Desk Reset");
  ASSERT_TRUE(waitForText("Get Started"));
  settle();
  EXPECT_EQ(routes(), (QStringList{"minis", "buildr-session-overview"}));
  EXPECT_TRUE(shows("Desk Reset"));
  tapText("Get Started");
  EXPECT_TRUE(shows("PHASE 1 / 2"));
  EXPECT_EQ(counter("workoutsStarted"), 1);
}

TEST_F(WorkoutsScreen, ReadyMadeSessionsWithoutCategoriesOrMatches) {
  open("minis");
  ASSERT_TRUE(waitForText("Your Sessions"));
  settle();
  EXPECT_TRUE(item("sessionsGrid")->isVisible()) << "no categories: every template in a grid";
  EXPECT_FALSE(shows("Recommended for you"));
  screenshot("sessions-grid");

  open("minis", R"([{"name": "Nothing Here", "tags": ["Morning"]}])");
  startOver("minis");
  ASSERT_TRUE(waitForText("Recommended for you"));
  EXPECT_FALSE(shows("Nothing Here")) << "letter case differs: no match";
  EXPECT_FALSE(item("sessionsGrid")->isVisible());

  addRoute("sessions-content", "qrc:/Kest/Workouts/qml/WorkoutPregeneratedContent.qml");
  push("sessions-content");
  EXPECT_TRUE(shows(QString::fromUtf8("You don\u2019t have any sessions yet!")));
  EXPECT_FALSE(shows("Recommended for you"));
}

}  // namespace
}  // namespace kest::test
