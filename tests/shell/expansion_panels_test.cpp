// Panels find the group among their parent's objects, stand in the order of their positions and
// report a tap as the list reports it: the open panel closing first, then the tapped one.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <vector>

#include "ui/expansion_panels.h"

using kest::ui::ExpansionGroup;
using kest::ui::ExpansionPanel;

namespace {

struct Panels {
  QQuickItem column;
  ExpansionGroup* group = new ExpansionGroup(&column);
  std::vector<std::unique_ptr<ExpansionPanel>> panels;

  // Panels with the values 10, 20, ... placed at `ys`, in the column in that order.
  explicit Panels(const std::vector<double>& ys) {
    for (size_t i = 0; i < ys.size(); ++i) {
      auto panel = std::make_unique<ExpansionPanel>();
      panel->setValue(10 * static_cast<int>(i + 1));
      panel->setY(ys[i]);
      panel->setParentItem(&column);
      panels.push_back(std::move(panel));
    }
  }
  [[nodiscard]] std::vector<int> indexes() const {
    std::vector<int> out;
    for (const auto& panel : panels) out.push_back(panel->panelIndex());
    return out;
  }
};

QStringList tap(ExpansionGroup& group, ExpansionPanel& panel) {
  QSignalSpy toggled(&group, &ExpansionGroup::expansionToggled);
  group.tap(&panel);
  QStringList reports;
  for (const auto& report : toggled)
    reports
        << QString("%1:%2").arg(report.at(0).toInt()).arg(report.at(1).toBool() ? "true" : "false");
  return reports;
}

}  // namespace

TEST(ExpansionPanels, PlacesFollowPositions) {
  Panels p({100, 0, 50});
  EXPECT_EQ(p.indexes(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(p.panels[0]->panelCount(), 3);
  EXPECT_EQ(p.panels[0]->group(), p.group);

  p.panels[1]->setY(200);  // restacked below the others
  EXPECT_EQ(p.indexes(), (std::vector<int>{1, 2, 0}));

  p.panels.erase(p.panels.begin());
  EXPECT_EQ(p.indexes(), (std::vector<int>{1, 0}));
  EXPECT_EQ(p.panels[0]->panelCount(), 2);

  p.panels[0]->setParentItem(nullptr);  // out of the list
  EXPECT_EQ(p.panels[0]->group(), nullptr);
  EXPECT_EQ(p.panels[0]->panelIndex(), -1);
  EXPECT_EQ(p.panels[1]->panelIndex(), 0);
}

TEST(ExpansionPanels, TapsReportTheOpenPanelClosingFirst) {
  Panels p({0, 50, 100});
  const struct {
    int panel;
    QStringList reports;
    std::vector<bool> expanded;  // after the tap
  } steps[] = {
      {0, {"0:true"}, {true, false, false}},
      {1, {"0:false", "1:true"}, {false, true, false}},
      {1, {"1:false"}, {false, false, false}},
      {2, {"2:true"}, {false, false, true}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.panel);
    EXPECT_EQ(tap(*p.group, *p.panels[step.panel]), step.reports);
    std::vector<bool> expanded;
    for (const auto& panel : p.panels) expanded.push_back(panel->expanded());
    EXPECT_EQ(expanded, step.expanded);
  }
  EXPECT_EQ(p.group->openValue(), QVariant(30));

  p.group->setOpenValue(QVariant::fromValue(nullptr));  // the owner closes them all
  EXPECT_FALSE(p.panels[2]->expanded());
  p.panels[1]->setValue(7);
  p.group->setOpenValue(7);
  EXPECT_TRUE(p.panels[1]->expanded());
}
