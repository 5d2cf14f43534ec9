#include "features/dashboard/dashboard_holders.h"

#include <algorithm>

#include "module/module_keys_manager.h"

namespace kest::features::dashboard {
namespace {

// Built on the first call and shared afterwards. The order of entries is the order on screen, and
// each key must match the spelling of the dashboard item exactly.
const std::vector<DashboardTile>& allTiles() {
  static const std::vector<DashboardTile> tiles = {
      {"assessments", "icon_assessments.svg", "Assessments",
       "Assess your movement health with a short series of functional tests."},
      {"prescriptions", "icon_prescriptions.svg", "Prescriptions",
       "See the best exercises for your body, based on your assessment results."},
      {"workout", "icon_buildr.svg", "Session Builder",
       "Create a session custom-tailored to challenge you at the right level."},
      {"minis", "icon_minis.svg", "Your Sessions",
       "Choose a short pre-made session to improve how you feel, fast."},
      {"health-score", "icon-health-score.svg", "kest Health Score",
       "Check in on your movement health to see where to focus next."},
  };
  return tiles;
}

}  // namespace

std::vector<DashboardTile> dashboardTiles(const std::vector<std::string>& items) {
  std::vector<DashboardTile> shown;
  // The loop runs over the table and not over the items, which fixes the order and removes
  // repeats: items \"minis\", \"workout\", \"minis\" give workout, then minis.
  for (const auto& tile : allTiles())
    if (std::find(items.begin(), items.end(), tile.key) != items.end()) shown.push_back(tile);
  return shown;
}

const state::Holder<std::vector<DashboardTile>> dashboardTilesProvider =
    state::computed<std::vector<DashboardTile>>("dashboardTilesProvider", [](state::Ref ref) {
      // Only the dashboard items are selected, so a change of user id alone does not recompute the
      // tiles.
      return dashboardTiles(ref.watch(module::moduleKeysManagerProvider.select(
          [](const module::ModuleKeys& keys) { return keys.dashboardItems; })));
    });

}  // namespace kest::features::dashboard
