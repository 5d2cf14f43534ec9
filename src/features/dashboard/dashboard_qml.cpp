#include "features/dashboard/dashboard_qml.h"

namespace kest::features::dashboard {

DashboardTileValue valueOf(const DashboardTile& tile) {
  return {QString::fromStdString(tile.key), QString::fromStdString(tile.icon),
          QString::fromStdString(tile.title), QString::fromStdString(tile.text)};
}

state::Subscription DashboardTilesWatch::subscribe(state::Container& container) {
  return watch(container, dashboardTilesProvider, [this](const std::vector<DashboardTile>* tiles) {
    value_.clear();
    if (tiles)
      for (const auto& tile : *tiles) value_.append(valueOf(tile));
  });
}

}  // namespace kest::features::dashboard
