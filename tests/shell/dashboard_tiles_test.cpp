// Which tiles the dashboard shows for the host's items.
#include <gtest/gtest.h>

#include "features/dashboard/dashboard_holders.h"
#include "module/module_keys.h"

using kest::features::dashboard::dashboardTiles;

namespace {

// Keeps the order dashboardTiles returns, so each comparison below checks which tiles appear and
// their order together.
std::vector<std::string> titles(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  for (const auto& tile : dashboardTiles(items)) out.push_back(tile.title);
  return out;
}

TEST(DashboardTiles, FixedOrderWhateverTheItems) {
  using V = std::vector<std::string>;
  // The items name minis first, yet its tile comes last: the order does not follow the items.
  EXPECT_EQ(titles({"minis", "assessments"}), (V{"Assessments", "Your Sessions"}));
  EXPECT_EQ(titles({}), V{});
  EXPECT_EQ(titles({"directory", "relief"}), V{});
  // A repeated item gives one tile, and an unknown one gives none.
  EXPECT_EQ(titles({"health-score", "health-score", "unknown"}), V{"kest Health Score"});
  EXPECT_EQ(
      titles(kest::module::ModuleKeys::defaultDashboardItems()),
      (V{"Assessments", "Prescriptions", "Session Builder", "Your Sessions", "kest Health Score"}));
}

}  // namespace
