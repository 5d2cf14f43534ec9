// A list of tiles keeps at most `maxOpened` open, collapsing the one opened longest ago.
#include <gtest/gtest.h>

#include <vector>

#include "ui/expanded_tiles.h"

using kest::ui::ExpandedTileGroup;

namespace {

std::vector<bool> states(const ExpandedTileGroup& group) {
  std::vector<bool> out;
  for (const auto* controller : group.controllers()) out.push_back(controller->expanded());
  return out;
}

}  // namespace

TEST(ExpandedTileGroup, TapsKeepAtMostMaxOpened) {
  const struct {
    int maxOpened;
    std::vector<int> taps;
    std::vector<bool> expanded;  // after the taps
  } cases[] = {
      {1, {0}, {true, false, false}},
      {1, {0, 1}, {false, true, false}},
      {1, {0, 0}, {false, false, false}},
      {1, {0, 1, 1, 2}, {false, false, true}},
      {2, {0, 1}, {true, true, false}},
      {2, {0, 1, 2}, {false, true, true}},     // the oldest of the two goes
      {2, {0, 1, 0, 2}, {false, true, true}},  // closing 0 leaves room for 2
      {2, {1, 0, 2, 0}, {false, false, true}},
  };
  for (const auto& c : cases) {
    ExpandedTileGroup group;
    group.setMaxOpened(c.maxOpened);
    group.makeControllers(3);
    ASSERT_EQ(states(group), (std::vector<bool>{false, false, false}));
    for (int index : c.taps) {
      group.controllers().at(index)->toggle();  // as the tile does before reporting its tap
      group.tapped(index);
    }
    EXPECT_EQ(states(group), c.expanded) << "maxOpened " << c.maxOpened;
  }
}

TEST(ExpandedTileGroup, MakingControllersAgainStartsClosed) {
  ExpandedTileGroup group;
  group.makeControllers(2);
  group.controllers().at(1)->toggle();
  group.tapped(1);
  group.makeControllers(3);
  EXPECT_EQ(states(group), (std::vector<bool>{false, false, false}));
  group.tapped(7);  // no such tile: nothing happens
  EXPECT_EQ(states(group), (std::vector<bool>{false, false, false}));
}
