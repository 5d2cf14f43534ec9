#include "ui/expanded_tiles.h"

namespace kest::ui {

void ExpandedTileController::setExpanded(bool expanded) {
  if (expanded == expanded_) return;
  expanded_ = expanded;
  emit expandedChanged();
}

void ExpandedTileGroup::setMaxOpened(int maxOpened) {
  if (maxOpened == maxOpened_) return;
  maxOpened_ = maxOpened;
  emit maxOpenedChanged();
}

QQmlListProperty<ExpandedTileController> ExpandedTileGroup::controllerList() {
  return {this, &controllers_};
}

void ExpandedTileGroup::makeControllers(int count) {
  qDeleteAll(controllers_);
  controllers_.clear();
  opened_.clear();
  for (int i = 0; i < count; ++i) controllers_.append(new ExpandedTileController(this));
  emit controllersChanged();
}

void ExpandedTileGroup::tapped(int index) {
  if (index < 0 || index >= controllers_.size()) return;
  opened_.removeAll(index);
  if (!controllers_.at(index)->expanded()) return;
  while (!opened_.isEmpty() && opened_.size() >= maxOpened_)
    controllers_.at(opened_.takeFirst())->collapse();
  opened_.append(index);
}

}  // namespace kest::ui
