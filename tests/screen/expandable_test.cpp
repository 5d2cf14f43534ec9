// ExpandedTileList keeps at most one tile open; KestExpansionPanelList reports the open panel
// closing before the tapped one opening.
#include <gtest/gtest.h>

#include <QQmlListReference>
#include <QVariantList>
#include <vector>

#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

struct TileStep {
  QString tap;
  std::vector<bool> expanded;  // the tiles' controllers after the tap
};

struct PanelStep {
  QString tap;
  QStringList reports;  // what the list reported for the tap, in order
};

class ExpandableTest : public ScreenTest {
 protected:
  void open(const QString& route, const QString& file, const QString& fixture) {
    addRoute(route, "qrc:/screen/fixtures/" + file);
    configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory"})");
    push(route);
    page_ = item(fixture);
    ASSERT_NE(page_, nullptr);
  }

  [[nodiscard]] std::vector<bool> tileStates() const {
    std::vector<bool> states;
    const QQmlListReference controllers(page_, "controllers");
    for (qsizetype i = 0; i < controllers.count(); ++i)
      states.push_back(controllers.at(i)->property("expanded").toBool());
    return states;
  }

  QQuickItem* page_ = nullptr;
};

TEST_F(ExpandableTest, TileListKeepsAtMostOneTileOpen) {
  open("tiles", "ExpandedTileFixture.qml", "tileFixture");
  ASSERT_EQ(tileStates(), (std::vector<bool>{false, false, false}));

  const std::vector<TileStep> steps = {
      {"Tile 1", {true, false, false}},
      {"Tile 2", {false, true, false}},   // opening tile 2 collapses tile 1
      {"Tile 2", {false, false, false}},  // closing it leaves none open
      {"Tile 1", {true, false, false}},
      {"Tile 3", {true, false, false}},  // disabled: ignores the tap
      {"Tile 1", {false, false, false}},
      {"Tile 2", {false, true, false}},
  };
  for (const TileStep& step : steps) {
    SCOPED_TRACE(step.tap.toStdString());
    tapText(step.tap);
    EXPECT_EQ(tileStates(), step.expanded);
    // A body shows until its tile's closing animation ends, which on a busy machine may take
    // longer than the pause after a tap.
    const auto bodiesMatch = [&] {
      for (int i = 0; i < 3; ++i)
        if (shows(QString("Body %1").arg(i + 1)) != step.expanded[i]) return false;
      return true;
    };
    waitUntil(bodiesMatch);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(shows(QString("Body %1").arg(i + 1)), step.expanded[i]) << "tile " << i + 1;
  }
}

TEST_F(ExpandableTest, PanelListReportsTheOpenPanelClosingFirst) {
  open("panels", "ExpansionPanelFixture.qml", "panelFixture");

  const std::vector<PanelStep> steps = {
      {"Panel A", {"0:true"}},  {"Panel B", {"0:false", "1:true"}},
      {"Panel B", {"1:false"}}, {"Panel C", {}},  // its header cannot be tapped
      {"Panel B", {"1:true"}},  {"Panel A", {"1:false", "0:true"}},
  };
  for (const PanelStep& step : steps) {
    SCOPED_TRACE(step.tap.toStdString());
    page_->setProperty("reports", QVariantList{});
    tapText(step.tap);
    EXPECT_EQ(page_->property("reports").toStringList(), step.reports);
  }
  // B closes with an animation that a busy machine may not have finished yet.
  EXPECT_TRUE(waitUntil([this] { return !shows("Content B"); }));
  EXPECT_TRUE(shows("Content A"));
  EXPECT_FALSE(shows("Content C"));
}

}  // namespace
}  // namespace kest::test
