// The dashboard's tiles: which feature tiles the host's dashboard items show, in fixed order.
#pragma once

#include <string>
#include <vector>

#include "state/container.h"

namespace kest::features::dashboard {

struct DashboardTile {
  std::string key;   // the dashboard item key, also the route it opens
  std::string icon;  // asset file name
  std::string title;
  std::string text;
  bool operator==(const DashboardTile&) const = default;
};

// The tiles whose keys the items contain, in the fixed tile order; unknown and repeated keys,
// and the order of the items, change nothing.
[[nodiscard]] std::vector<DashboardTile> dashboardTiles(const std::vector<std::string>& items);

extern const state::Holder<std::vector<DashboardTile>> dashboardTilesProvider;

}  // namespace kest::features::dashboard
