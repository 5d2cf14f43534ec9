// The health-score page against the demo backend: reached from the dashboard tile, the ring and
// the alternating rows, and the see-all toggle that shrinks the card.
#include <gtest/gtest.h>

#include <QColor>

#include "backend/server.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// Each test gets its own backend. server_ is destroyed with the fixture object, after TearDown has
// already released the host, so the backend outlives the module that talks to it.
class HealthScoreScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
  }
  // Needs the server listening, because its base URL goes into the configuration. userId is pasted
  // into the JSON unescaped, so pass plain text only. The last settle() lets the page come to rest
  // before a test measures it.
  void open(const std::string& userId) {
    configure(R"({"apiKey": "demo-api-key", "userId": ")" + userId + R"(", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() +
              R"(", "startingPage": "movement-health-dashboard"})");
    tapText("kest Health Score");
    ASSERT_TRUE(waitForText("Body Segments"));
    settle();
  }
  [[nodiscard]] std::vector<QColor> rowColours() {
    std::vector<QColor> colours;
    for (QQuickItem* row : rows()) colours.push_back(row->property("color").value<QColor>());
    return colours;
  }
  [[nodiscard]] std::vector<QQuickItem*> rows() {
    std::vector<QQuickItem*> found;
    collect(host().view().window().contentItem(), found);
    return found;
  }

 private:
  // Walks depth first, a parent before its children, so rows come out in item tree order. A hidden
  // item ends the walk for its whole subtree. Visibility here does not consider clipping or
  // scrolling, so a row outside the viewport still counts.
  static void collect(QQuickItem* item, std::vector<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (item->objectName() == "bodyFlagRow") found.push_back(item);
    for (QQuickItem* child : item->childItems()) collect(child, found);
  }
  backend::Server server_;
};

TEST_F(HealthScoreScreen, ShowsTheScoreRingAndAlternatingRows) {
  open("demo-user");
  EXPECT_EQ(routes(), (QStringList{"movement-health-dashboard", "health-score"}));
  EXPECT_TRUE(shows("72"));
  EXPECT_TRUE(shows("/100"));
  // The ring takes the score as a fraction: 72 of 100 gives 0.72.
  EXPECT_DOUBLE_EQ(item("healthScoreRing")->property("progress").toDouble(), 0.72);

  const QColor beige(0xF9, 0xF7, 0xF4);
  const auto colours = rowColours();
  // Fatal, because the checks below index the first three colours.
  ASSERT_EQ(colours.size(), 3u) << "seven flags show three at first";
  EXPECT_EQ(colours[0], beige);
  EXPECT_EQ(colours[1], QColor(Qt::white));
  EXPECT_EQ(colours[2], beige);
}

// demo-user has seven flags, so the row count goes 3, 7, 3 through the two taps.
TEST_F(HealthScoreScreen, SeeAllShowsEveryFlagWithACompactHeaderAndSeeLessRestoresIt) {
  open("demo-user");
  // Taken while the card is still collapsed; both later width checks compare against this value.
  const qreal ringBefore = item("healthScoreRing")->width();
  EXPECT_TRUE(shows("Health Score"));

  tapText("SEE ALL");
  ASSERT_TRUE(waitForText("SEE LESS"));
  settle();
  EXPECT_EQ(rows().size(), 7u);
  // The header folds away and the ring shrinks over half a second, which a loaded machine may
  // not have drawn to the end yet.
  QQuickItem* ring = item("healthScoreRing");
  EXPECT_TRUE(waitUntil([&] { return !shows("Health Score"); }, 3000));
  EXPECT_LT(ring->width(), ringBefore);

  tapText("SEE LESS");
  ASSERT_TRUE(waitForText("SEE ALL"));
  settle();
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_TRUE(shows("Health Score"));
  // Asks for exactly the starting width, not just a larger one, so the wait ends only when the
  // ring has fully grown back.
  EXPECT_TRUE(waitUntil([&] { return ring->width() == ringBefore; }, 3000)) << ring->width();
}

// The cut to three rows does not apply to a list of four: all four show at once and no toggle is
// offered.
TEST_F(HealthScoreScreen, FourFlagsShowWithoutTheToggle) {
  open("steady-user");
  EXPECT_EQ(rows().size(), 4u);
  EXPECT_FALSE(shows("SEE ALL"));
}

}  // namespace
}  // namespace kest::test
