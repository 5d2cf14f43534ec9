// The dashboard's tiles as the host chose them, and where the tiles and directory cards lead.
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace kest::test {
namespace {

// Serves both as the filter that picks tile titles out of all visible texts and as the expected
// order when every tile shows.
const QStringList kTileTitles = {"Assessments", "Prescriptions", "Session Builder", "Your Sessions",
                                 "kest Health Score"};

// An empty string leaves the dashboard_items key out, while "[]" sends an empty list; the two give
// opposite results, all tiles against none. The items are pasted in as they are, so they must be
// valid JSON.
std::string dashboardConfig(const std::string& items) {
  std::string json =
      R"({"apiKey": "key", "userId": "user", "startingPage": "movement-health-dashboard")";
  if (!items.empty()) json += R"(, "dashboard_items": )" + items;
  return json + "}";
}

struct TilesCase {
  const char* name;
  std::string items;  // the JSON list, or empty for none sent
  QStringList titles;
};

class DashboardTilesTest : public ScreenTest, public testing::WithParamInterface<TilesCase> {};

// Keeps the titles in the order they are found and keeps repeats, so a tile that is misplaced or
// shown twice fails the comparison.
TEST_P(DashboardTilesTest, ShowsTheChosenTilesInFixedOrder) {
  configure(dashboardConfig(GetParam().items));
  // Without this wait, the cases that expect no tiles would also pass on a page that has not
  // appeared. The text holds a backslash followed by n, not a line break.
  ASSERT_TRUE(waitForText("Movement\\nHealth Dashboard"));

  QStringList titles;
  for (const QString& text : visibleTexts())
    if (kTileTitles.contains(text)) titles << text;
  EXPECT_EQ(titles, GetParam().titles);
  EXPECT_NE(item("closeButton"), nullptr);
}

// In listOrderIgnored "minis" is sent first, yet its tile "Your Sessions" comes last. In
// unknownAndRepeatedKeys two keys match no tile and health-score is sent twice, which leaves a
// single tile.
INSTANTIATE_TEST_SUITE_P(
    Dashboard, DashboardTilesTest,
    testing::Values(TilesCase{"absentShowsAll", "", kTileTitles},
                    TilesCase{"listOrderIgnored",
                              R"(["minis", "assessments"])",
                              {"Assessments", "Your Sessions"}},
                    TilesCase{"emptyShowsNone", "[]", {}},
                    TilesCase{"unknownAndRepeatedKeys",
                              R"(["directory", "health-score", "relief", "health-score"])",
                              {"kest Health Score"}},
                    TilesCase{"onlyUnknownKeys", R"(["directory", "relief"])", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fill in either text or objectName. When objectName is set it is used and text is ignored.
struct TapCase {
  const char* name;
  std::string startingPage;
  QString text;        // tapped by its text, or
  QString objectName;  // by its name
  QString route;
};

class HubTapTest : public ScreenTest, public testing::WithParamInterface<TapCase> {};

TEST_P(HubTapTest, PushesTheFeaturePageOnTopOfTheHub) {
  const TapCase& c = GetParam();
  configure(R"({"apiKey": "key", "userId": "user", "startingPage": ")" + c.startingPage + R"("})");
  // Read from the running stack, so the test checks what was pushed on top and not which route the
  // starting page got. value(0) gives an empty string when the stack is empty.
  const QString hub = routes().value(0);
  if (c.objectName.isEmpty())
    tapText(c.text);
  else
    tapObject(c.objectName);
  EXPECT_EQ(routes(), (QStringList{hub, c.route}));
}

// Routes do not always resemble the titles: "Session Builder" leads to workout and "Your Sessions"
// to minis. The prescriptions tile is tapped on its description, which shows that more than the
// title reacts.
INSTANTIATE_TEST_SUITE_P(
    Hubs, HubTapTest,
    testing::Values(
        TapCase{"assessmentsTile", "movement-health-dashboard", "Assessments", "", "assessments"},
        TapCase{"prescriptionsTile", "movement-health-dashboard",
                "See the best exercises for your body, based on your assessment results.", "",
                "prescriptions"},
        TapCase{"builderTile", "movement-health-dashboard", "Session Builder", "", "workout"},
        TapCase{"sessionsTile", "movement-health-dashboard", "Your Sessions", "", "minis"},
        TapCase{"healthScoreTile", "movement-health-dashboard", "kest Health Score", "",
                "health-score"},
        TapCase{"assessmentsCard", "directory", "", "assessmentsCard", "assessments"},
        TapCase{"prescriptionsCard", "directory", "", "prescriptionsCard", "prescriptions"}),
    [](const auto& info) { return std::string(info.param.name); });

// The empty list would clear the dashboard, as emptyShowsNone shows, but must not affect the
// directory. The whole list of texts is compared, so an extra or reordered text fails too.
TEST_F(ScreenTest, DirectoryShowsBothCardsWhateverTheDashboardItems) {
  configure(
      R"({"apiKey": "key", "userId": "user", "startingPage": "directory", "dashboard_items": []})");
  EXPECT_EQ(visibleTexts(), (QStringList{"Test your moves", "Assessments", "Improve your moves",
                                         "Prescriptions", "Powered by"}));
  EXPECT_NE(item("assessmentsCard"), nullptr);
  EXPECT_NE(item("prescriptionsCard"), nullptr);
}

}  // namespace
}  // namespace kest::test
