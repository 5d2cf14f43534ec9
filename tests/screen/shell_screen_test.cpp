// The first page the configuration chooses, and what a later configuration does to the stack.
#include <gtest/gtest.h>

#include <QColor>

#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

const std::string kKeys =
    R"("apiKey": "key", "userId": "user", "apiBaseUrl": "http://127.0.0.1:9")";

std::string config(const std::string& fields) {
  return "{" + kKeys + ", " + fields + "}";
}

struct StartCase {
  const char* name;
  std::string fields;
  QString route;
  QString text;
};

class StartPageTest : public ScreenTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartPageTest, OpensTheChosenPageAsTheOnlyPage) {
  configure(config(GetParam().fields));
  EXPECT_EQ(routes(), QStringList{GetParam().route});
  EXPECT_TRUE(waitForText(GetParam().text)) << visibleTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Shell, StartPageTest,
    testing::Values(
        StartCase{"directory", R"("startingPage": "directory")", "directory", "Test your moves"},
        StartCase{"healthScore", R"("startingPage": "health-score")", "directory",
                  "Test your moves"},
        StartCase{"unknown", R"("startingPage": "elsewhere")", "directory", "Test your moves"},
        StartCase{"dashboard", R"("startingPage": "movement-health-dashboard")",
                  "movement-health-dashboard", "Movement\\nHealth Dashboard"},
        StartCase{"assessmentWithoutId", R"("startingPage": "assessment")", "empty-keys",
                  "apiKey & userId params are required"},
        StartCase{"reliefWithoutId", R"("startingPage": "relief")", "empty-keys",
                  "apiKey & userId params are required"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, MissingKeysPageShowsOnlyItsText) {
  configure(config(R"("startingPage": "assessment")"));
  ASSERT_TRUE(waitForText("apiKey & userId params are required"));
  EXPECT_EQ(visibleTexts(), QStringList{"apiKey & userId params are required"});
  EXPECT_FALSE(findNamed(host().view().window().contentItem(), "backButton"));
  EXPECT_FALSE(findNamed(host().view().window().contentItem(), "closeButton"));
}

TEST_F(ScreenTest, NewPrimaryColourRestylesWithoutTouchingTheStack) {
  configure(config(R"("startingPage": "movement-health-dashboard", "primaryColor": "#3E66B9")"));
  push("directory");
  ASSERT_EQ(routes(), (QStringList{"movement-health-dashboard", "directory"}));

  configure(config(R"("startingPage": "movement-health-dashboard", "primaryColor": "#AA0000")"));
  EXPECT_EQ(routes(), (QStringList{"movement-health-dashboard", "directory"}));
  EXPECT_TRUE(waitUntil(
      [&] { return host().view().context().look()->primaryColor() == QColor("#AA0000"); }, 2000));
  EXPECT_TRUE(shows("Test your moves"));
}

TEST_F(ScreenTest, NewStartPageReplacesTheWholeStack) {
  configure(config(R"("startingPage": "movement-health-dashboard")"));
  push("directory");
  ASSERT_EQ(routes().size(), 2);

  configure(config(R"("startingPage": "assessment")"));
  EXPECT_EQ(routes(), QStringList{"empty-keys"});
  EXPECT_TRUE(waitForText("apiKey & userId params are required"));
  EXPECT_FALSE(shows("Test your moves"));
}

// Every page is made in the turn it is asked for, so that its first frame draws it complete: a
// pushed page over the page below, which stays; a page that replaces another, or a new start
// page, also because the state the page it replaces watched is released after that turn unless
// the new page already watches it.
TEST_F(ScreenTest, EveryPageIsMadeInTheTurnItIsAskedFor) {
  configure(config(R"("startingPage": "directory")"));
  settle();
  QQuickItem* stack = findNamed(host().view().window().contentItem(), "pageStack");
  ASSERT_NE(stack, nullptr);
  const auto pageMade = [stack] {
    auto* frame = stack->property("currentItem").value<QQuickItem*>();
    return frame && frame->property("item").value<QQuickItem*>() != nullptr;
  };

  navigator().push("health-score");
  EXPECT_TRUE(pageMade()) << "a pushed page is made at once";
  EXPECT_EQ(routes(), (QStringList{"directory", "health-score"}));
  settle();

  navigator().replaceTop("assessments");
  EXPECT_TRUE(pageMade()) << "a replacing page is made at once";
  EXPECT_EQ(routes(), (QStringList{"directory", "assessments"}));

  navigator().reset("movement-health-dashboard");
  EXPECT_TRUE(pageMade()) << "a new start page is made at once";
  EXPECT_EQ(routes(), QStringList{"movement-health-dashboard"});
}

// A tap waits for the pages to come to rest, as a person taps what has settled: a tap sent
// while a replacing page still slides in lands on it once it is in place.
TEST_F(ScreenTest, ATapDuringAReplaceLandsOnThePageOnceItRests) {
  configure(config(R"("startingPage": "directory")"));
  push("health-score");
  QQuickItem* stack = findNamed(host().view().window().contentItem(), "pageStack");
  ASSERT_NE(stack, nullptr);

  navigator().replaceTop("movement-health-dashboard");
  ASSERT_TRUE(stack->property("busy").toBool()) << "the replacing page slides in";
  tapText("Your Sessions");
  EXPECT_EQ(routes(), (QStringList{"directory", "movement-health-dashboard", "minis"}));
}

// A watch subscribes once it is complete, after a loader beside it has chosen from its empty
// state; a loader that waits for `subscribed` makes the ready value's item and no placeholder.
TEST_F(ScreenTest, ALoaderWaitingForItsWatchMakesNoPlaceholderForAReadyState) {
  configure(config(R"("startingPage": "directory")"));
  addRoute("watch-gate", "qrc:/screen/fixtures/WatchGateFixture.qml");
  push("watch-gate");
  QQuickItem* fixture = item("watchGateFixture");
  ASSERT_NE(fixture, nullptr);
  fixture->setProperty("showScreen", true);
  EXPECT_NE(findNamed(fixture, "valueItem"), nullptr);
  EXPECT_EQ(fixture->property("placeholdersMade").toInt(), 0);
}

}  // namespace
}  // namespace kest::test
