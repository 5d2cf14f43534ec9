// The key gestures of a phone, by finger on a touch screen only: a flick of the list that starts
// on a row scrolls and opens nothing, the answer slider follows a drag, a tap chooses an option,
// and the information sheet follows a pull down, closing past its threshold or on a fling and
// springing back otherwise.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <cmath>

#include "accessible_tree.h"
#include "page_walk.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

class TouchScreen : public PageWalk {
 protected:
  void SetUp() override {
    PageWalk::SetUp();
    driver().setTapsByTouch(true);
  }
  void atPage(const QString&, const QString&) override {}

  [[nodiscard]] static QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  }
  [[nodiscard]] QQuickWindow& window() { return host().view().window(); }
};

TEST_F(TouchScreen, AFlickStartingOnARowScrollsTheListAndOpensNothing) {
  start("assessments");
  ASSERT_TRUE(waitForText("Quick Checks"));
  QQuickItem* list = item("assessmentList");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(driver().waitForPagesAtRest(5000));
  const double before = list->property("contentY").toDouble();
  const QPointF from = list->mapToScene(QPointF(list->width() / 2, list->height() * 0.7));
  driver().touchFlick(from, from - QPointF(0, list->height() * 0.4));
  ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }, 5000));
  EXPECT_GT(list->property("contentY").toDouble(), before);
  EXPECT_EQ(routes(), QStringList{"assessments"});
}

TEST_F(TouchScreen, TheSliderFollowsADragAndATapChoosesAnOption) {
  openAssessment(101);
  closeDialog();
  QQuickItem* slider = item("answerSlider");
  ASSERT_NE(slider, nullptr);
  const QString pictureBefore = item("optionImage")->property("imageUrl").toString();
  // From the handle at the track's start to its end.
  const QPointF start = slider->mapToScene(QPointF(slider->property("leftPadding").toReal(), slider->height() / 2));
  const QPointF end = slider->mapToScene(QPointF(slider->width() - slider->property("rightPadding").toReal(),
                                                 slider->height() / 2));
  driver().touchDrag(start, end);
  settle();
  EXPECT_EQ(slider->property("value").toDouble(), slider->property("to").toDouble());
  EXPECT_NE(item("optionImage")->property("imageUrl").toString(), pictureBefore);
  QAccessibleInterface* confirm = findNode(window(), "Confirm", QAccessible::Button);
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(confirm->state().disabled);

  openAssessment(103);
  closeDialog();
  QAccessibleInterface* option = findNode(window(), "It rounded a little near the end", QAccessible::RadioButton);
  ASSERT_NE(option, nullptr);
  EXPECT_FALSE(option->state().checked);
  tapText("It rounded a little near the end");
  settle();
  EXPECT_TRUE(option->state().checked);
}

// Pulling the sheet down by its grab handle and video: how far and how it is let go.
TEST_F(TouchScreen, TheInformationSheetFollowsAPullDown) {
  struct Case {
    const char* how;
    double share;  // of the sheet's height the finger moves down
    bool flung;    // lifted while moving fast, rather than held still first
    bool closes;
  };
  for (const Case& c : {Case{"a short pull springs back", 0.15, false, false},
                        Case{"a pull past a third closes", 0.5, false, true},
                        Case{"a short fling closes", 0.25, true, true}}) {
    SCOPED_TRACE(c.how);
    openAssessment(101);
    QQuickItem* grab = item("infoSheetGrab");
    ASSERT_NE(grab, nullptr);
    QQuickItem* sheet = grab->parentItem();
    const double top = sheet->mapToScene(QPointF(0, 0)).y();
    const QPointF from = centreOf(*grab);
    const QPointF to = from + QPointF(0, sheet->height() * c.share);
    if (c.flung) {
      driver().touchFlick(from, to);
    } else {
      driver().touchMoveAndHold(from, to);
      EXPECT_NEAR(sheet->mapToScene(QPointF(0, 0)).y() - top, to.y() - from.y(), 30)
          << "the sheet follows the finger";
      if (!c.closes) screenshot("information-sheet-half-dragged");
      driver().touchHoldAndRelease();
    }
    ASSERT_TRUE(driver().waitForPagesAtRest(5000));
    settle();
    EXPECT_EQ(dialogOpen(), !c.closes);
    if (!c.closes) {
      EXPECT_TRUE(waitUntil([&] { return std::abs(sheet->mapToScene(QPointF(0, 0)).y() - top) < 1; }, 2000))
          << "the sheet springs back";
    }
    if (dialogOpen()) closeDialog();
  }
}

}  // namespace
}  // namespace kest::test
