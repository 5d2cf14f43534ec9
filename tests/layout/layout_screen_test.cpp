// Every page of the module, as the page walk reaches them, at phone sizes from 320x568 to a
// 768x1024 tablet and at twice the normal text size: no text is cut off without an ellipsis, no
// two shown texts overlap, and every control is in the window or can be scrolled into it.
// The walks run at 390x844; at the normal text size each page is also seen at every other size
// in turn (the window resized under it, as a host may), so each walk runs once per text scale.
#include <gtest/gtest.h>

#include <set>

#include "layout_faults.h"
#include "page_walk.h"

namespace kest::test {
namespace {

struct TextSize {
  double scale;
  std::vector<QSize> windows;
};

const TextSize kTextSizes[] = {
    {1.0, {{390, 844}, {320, 568}, {360, 640}, {430, 932}, {768, 1024}}},
    {2.0, {{390, 844}}},
};

class Layout : public PageWalk,
               public testing::WithParamInterface<std::tuple<TextSize, PageWalk::Walk>> {
 protected:
  Layout() { textScale = std::get<0>(GetParam()).scale; }

  // The page is checked at the size the walk runs at, then (the first time the walk reaches it)
  // at every other size in turn, and the window is given back its size.
  void atPage(const QString& where, const QString&) override {
    QQuickWindow& window = host().view().window();
    const QSize walkedAt = window.size();
    settle();
    check(where);
    if (!checked_.insert(where).second) return;
    for (const QSize& size : std::get<0>(GetParam()).windows) {
      if (size == walkedAt) continue;
      window.resize(size);
      settle();
      check(where);
    }
    window.resize(walkedAt);
    settle();
  }

 private:
  void check(const QString& where) {
    QQuickWindow& window = host().view().window();
    const QString screen = demo::screenName(window.size(), textScale);
    screenshot("layout-" + screen + "-" + QString(where).replace(' ', '-'));
    QStringList faults;
    for (const LayoutFault& fault : layoutFaults(window)) faults << fault.describe();
    EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << " at " << screen.toStdString()
                                  << ":\n  " << faults.join("\n  ").toStdString();
  }

  std::set<QString> checked_;
};

TEST_P(Layout, HoldsOnEveryPage) { std::get<1>(GetParam()).run(*this); }

INSTANTIATE_TEST_SUITE_P(
    Screens, Layout,
    testing::Combine(testing::ValuesIn(kTextSizes), testing::ValuesIn(PageWalk::walks())),
    [](const auto& info) {
      // "text1_directory", "text2_series"
      return "text" + QString::number(std::get<0>(info.param).scale).toStdString() + "_" +
             std::get<1>(info.param).name;
    });

void PrintTo(const TextSize& size, std::ostream* out) { *out << "text scale " << size.scale; }

}  // namespace
}  // namespace kest::test
