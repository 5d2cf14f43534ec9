// The prescription screens against the demo backend: the list by body segment with positions
// counted across segments, the empty list, the exercise screen's previous control, and the
// next-prescription preview with its count-down, next and back, and play after the end.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "backend/server.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// The demo user's list: Lower Back 201-203, Hips 204-205, Shoulders 206-207 (positions 0-6).
class PrescriptionsScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
  }
  void openList(const std::string& userId = "demo-user") {
    configure(R"({"apiKey": "demo-api-key", "userId": ")" + userId + R"(", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() + R"(", "startingPage": "prescriptions"})");
    ASSERT_TRUE(waitForText("Prescriptions"));
    settle();
  }
  // Opens an exercise on top of the list as its card would.
  void openExercise(std::int64_t id, std::int64_t index) {
    navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(id)},
                                      {"index", QVariant::fromValue(index)}});
    settle();
    ASSERT_TRUE(waitForText("PRESCRIPTION"));
    ASSERT_TRUE(waitUntil([&] { return findNamed(root(), "prescriptionContent") != nullptr; }));
    settle();
  }
  [[nodiscard]] QVariantMap topArguments() { return navigator().pages().back().arguments; }
  [[nodiscard]] QQuickItem* root() { return host().view().window().contentItem(); }
  // The preview is a dialog: its items are not under the page, so it is told by its text.
  [[nodiscard]] bool previewShown() const { return shows("NEXT PRESCRIPTION"); }

 private:
  backend::Server server_;
};

TEST_F(PrescriptionsScreen, SectionsBySegmentAndCardsOpenTheirPositionInTheWholeList) {
  openList();
  for (const char* text : {"Assessment-driven exercises curated for you. Try each one for a "
                           "minute, or more!",
                           "LOWER BACK", "HIPS", "SHOULDERS", "Cat-Cow", "Reverse Lunge"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("NECK")) << "a segment with nothing prescribed is dropped";

  // The second card of the second segment: after Lower Back's three cards.
  tapObject("prescribedExercise205");
  EXPECT_EQ(routes(), (QStringList{"prescriptions", "prescription"}));
  EXPECT_EQ(topArguments().value("prescribedExerciseId").toLongLong(), 205);
  EXPECT_EQ(topArguments().value("index").toLongLong(), 4);
  ASSERT_TRUE(waitForText("Café Stretch"));

  tapObject("backButton");
  EXPECT_EQ(routes(), QStringList{"prescriptions"});
  // A card without a picture shows the empty image and still opens its exercise.
  tapObject("prescribedExercise207");
  EXPECT_EQ(topArguments().value("index").toLongLong(), 6);
}

TEST_F(PrescriptionsScreen, NothingPrescribedShowsTheEmptyListTexts) {
  openList("new-user");
  EXPECT_TRUE(shows("Prescriptions"));
  EXPECT_TRUE(shows("You won't have any prescriptions\u2026 yet!"));
  EXPECT_TRUE(shows("Complete your assessments to get exercises prescribed for you."));
}

TEST_F(PrescriptionsScreen, PreviousIsOfferedOnlyAfterTheFirstExercise) {
  openList();
  struct Case {
    std::int64_t id;
    std::int64_t index;
    bool offered;
  };
  for (const Case c : {Case{201, 0, false}, Case{202, 1, true}}) {
    openExercise(c.id, c.index);
    if (HasFatalFailure()) return;
    EXPECT_EQ(item("prescriptionContent")->property("hasPrevious").toBool(), c.offered) << c.id;
    EXPECT_EQ(item("previousButton")->property("doubleTapEnabled").toBool(), c.offered) << c.id;
    tapObject("backButton");
  }
}

TEST_F(PrescriptionsScreen, TheLastExercisesPreviewShowsTheFirstAndNextMovesOnAtOnce) {
  openList();
  openExercise(207, 6);
  if (HasFatalFailure()) return;
  tapObject("nextButton");
  ASSERT_TRUE(waitForText("NEXT PRESCRIPTION"));
  EXPECT_TRUE(shows("GET READY"));
  EXPECT_TRUE(shows("Cat-Cow"));
  const QString figure = item("previewCountdownFigure")->property("text").toString();
  EXPECT_TRUE(figure == "0:05" || figure == "0:04") << figure.toStdString();

  tapObject("previewNextButton");
  EXPECT_EQ(routes(), (QStringList{"prescriptions", "prescription"}));
  EXPECT_EQ(topArguments().value("prescribedExerciseId").toLongLong(), 201);
  EXPECT_EQ(topArguments().value("index").toLongLong(), 0);
  EXPECT_FALSE(previewShown());
  ASSERT_TRUE(waitForText("Cat-Cow"));
  // Back from the next exercise returns to the list, which stayed underneath.
  tapObject("backButton");
  EXPECT_EQ(routes(), QStringList{"prescriptions"});
}

TEST_F(PrescriptionsScreen, ThePreviewsBackButtonReturnsToTheStoppedExercise) {
  openList();
  openExercise(203, 2);
  if (HasFatalFailure()) return;
  tapObject("nextButton");
  ASSERT_TRUE(waitForText("NEXT PRESCRIPTION"));
  EXPECT_TRUE(shows("Reverse Lunge"));
  tapObject("previewBackButton");
  EXPECT_FALSE(previewShown());
  EXPECT_EQ(topArguments().value("prescribedExerciseId").toLongLong(), 203);
  EXPECT_EQ(item("playButton")->property("asset").toString(), "play_icon.svg");
}

// Once the count has ended and the preview was closed with its back button, play ends the
// exercise again at once: the preview comes back, counting down from the start again.
TEST_F(PrescriptionsScreen, PlayAfterTheEndBringsThePreviewBack) {
  addRoute("short-exercise", "qrc:/prescriptions_screen/fixtures/ShortExerciseFixture.qml");
  openList();
  navigator().push("short-exercise");
  settle();
  // The count starts once the video is ready, and ends 2 seconds later.
  ASSERT_TRUE(waitUntil([&] { return previewShown(); }, 30000));
  const auto previewFigure = [&] {
    return item("previewCountdownFigure")->property("text").toString();
  };
  ASSERT_TRUE(waitUntil([&] { return previewFigure() == "0:03"; }, 5000));
  tapObject("previewBackButton");
  ASSERT_FALSE(previewShown());
  EXPECT_EQ(item("playButton")->property("asset").toString(), "play_icon.svg");

  tapObject("playButton");
  ASSERT_TRUE(waitUntil([&] { return previewShown(); }, 5000));
  EXPECT_TRUE(shows("Reverse Lunge"));
  EXPECT_TRUE(previewFigure() == "0:05" || previewFigure() == "0:04") << previewFigure().toStdString();
}

TEST_F(PrescriptionsScreen, AScreenWithACustomActionRunsItAndNeverPreviews) {
  addRoute("custom-action", "qrc:/prescriptions_screen/fixtures/CustomActionFixture.qml");
  openList();
  navigator().push("custom-action");
  settle();
  ASSERT_TRUE(waitForText("Glute Bridge"));
  ASSERT_TRUE(waitUntil([&] { return findNamed(root(), "prescriptionContent") != nullptr; }));
  settle();
  tapObject("nextButton");
  EXPECT_EQ(item("customActionFixture")->property("actionRuns").toInt(), 1);
  EXPECT_FALSE(previewShown());
  EXPECT_EQ(routes(), (QStringList{"prescriptions", "custom-action"}));
}

// End to end: browse, play an exercise until its count runs, forward, and let the preview's
// count-down carry on to the next exercise by itself.
TEST_F(PrescriptionsScreen, BrowsePlayAndMoveToTheNextThroughThePreview) {
  openList();
  tapObject("prescribedExercise201");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  ASSERT_TRUE(waitUntil([&] { return findNamed(root(), "prescriptionContent") != nullptr; }));
  // The count starts once the video is ready.
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* figure = findNamed(root(), "timerFigure");
        return figure && figure->property("text").toString() != "1:00";
      },
      20000));
  EXPECT_EQ(item("playButton")->property("asset").toString(), "pause_icon.svg");

  tapObject("nextButton");
  ASSERT_TRUE(waitForText("NEXT PRESCRIPTION"));
  EXPECT_TRUE(shows("Glute Bridge"));
  ASSERT_TRUE(waitUntil(
      [&] { return topArguments().value("prescribedExerciseId").toLongLong() == 202; }, 15000));
  settle();
  EXPECT_EQ(topArguments().value("index").toLongLong(), 1);
  EXPECT_EQ(routes(), (QStringList{"prescriptions", "prescription"}));
  ASSERT_TRUE(waitForText("Glute Bridge"));
  EXPECT_FALSE(previewShown());
}

}  // namespace
}  // namespace kest::test
