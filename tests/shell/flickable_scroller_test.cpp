// Moving a Flickable's content by a share of its height and to show an item inside it, within
// the content's bounds.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <functional>
#include <memory>

#include "ui/flickable_scroller.h"

using kest::ui::FlickableScroller;

TEST(FlickableScroller, MovesWithinTheContent) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    Flickable {
        width: 100; height: 100; contentHeight: 400
        Item { objectName: "row"; y: 250; width: 10; height: 20 }
        Item { objectName: "top"; y: 10; width: 10; height: 20 }
    })",
                    QUrl());
  std::unique_ptr<QObject> made(component.create());
  ASSERT_NE(made, nullptr) << component.errorString().toStdString();
  auto* flickable = qobject_cast<QQuickItem*>(made.get());
  auto* row = flickable->findChild<QQuickItem*>("row");
  auto* top = flickable->findChild<QQuickItem*>("top");
  ASSERT_TRUE(row && top);

  FlickableScroller scroller;
  scroller.setFlickable(flickable);
  const auto contentY = [&] { return flickable->property("contentY").toDouble(); };
  const struct {
    const char* step;
    std::function<void()> run;
    double contentY;
  } steps[] = {
      {"a page down", [&] { scroller.scrollBy(0.8); }, 80},
      {"far down stops at the end", [&] { scroller.scrollBy(10); }, 300},
      {"an item above shows at the top", [&] { scroller.reveal(row); }, 250},
      {"far up stops at the start", [&] { scroller.scrollBy(-10); }, 0},
      {"an item below shows at the bottom", [&] { scroller.reveal(row); }, 170},
      {"a shown item leaves it", [&] { scroller.reveal(row); }, 170},
      {"to the first row", [&] { scroller.reveal(top); }, 10},
  };
  for (const auto& step : steps) {
    step.run();
    EXPECT_DOUBLE_EQ(contentY(), step.contentY) << step.step;
  }
}
