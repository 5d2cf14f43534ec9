// KestDialog: its close button (closing, or left to its owner) and the back gesture.
#include <gtest/gtest.h>

#include <QTest>
#include <QVariant>

#include "screen_fixture.h"

namespace kest::test {
namespace {

// Tests read the counters and the last result from page_, the page that shows the dialog, not from
// the dialog itself. A fatal failure in SetUp keeps the test body from running, so the tests use
// page_ without a null check.
class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    addRoute("dialog", "qrc:/screen/fixtures/DialogFixture.qml");
    configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory"})");
    push("dialog");
    page_ = item("dialogFixture");
    ASSERT_NE(page_, nullptr);
  }

  void open() {
    tapText("Open");
    ASSERT_TRUE(waitForText("Dialog body"));
    ASSERT_EQ(navigator().openDialogs().size(), 1u);
  }

  [[nodiscard]] int finishes() const { return page_->property("finishes").toInt(); }
  [[nodiscard]] QVariant lastResult() const { return page_->property("lastResult"); }

  QQuickItem* page_ = nullptr;
};

TEST_F(DialogTest, CloseButtonWithoutActionClosesWithFalse) {
  open();
  tapObject("dialogCloseButton");

  EXPECT_FALSE(shows("Dialog body"));
  EXPECT_TRUE(navigator().openDialogs().empty());
  EXPECT_EQ(finishes(), 1);
  EXPECT_EQ(lastResult(), QVariant(false));
  // Here "dialog" is the route of the page underneath, so closing the dialog must leave both
  // routes in place.
  EXPECT_EQ(routes(), (QStringList{"directory", "dialog"}));
}

TEST_F(DialogTest, CloseButtonLeftToTheOwnerKeepsItOpen) {
  page_->setProperty("withCloseAction", true);
  open();
  tapObject("dialogCloseButton");

  EXPECT_EQ(page_->property("closeActions").toInt(), 1);
  EXPECT_TRUE(shows("Dialog body"));
  EXPECT_EQ(finishes(), 0);
  EXPECT_EQ(navigator().openDialogs().size(), 1u);
}

TEST_F(DialogTest, BackGestureClosesTheDialogBeforeThePage) {
  open();
  // Unlike the tap helpers, a direct call to the navigator does not settle, so settle() has to
  // follow.
  navigator().back();
  settle();

  EXPECT_FALSE(shows("Dialog body"));
  EXPECT_TRUE(navigator().openDialogs().empty());
  EXPECT_EQ(finishes(), 1);
  // An invalid QVariant means no result at all, which tells a dismissal by back from the close
  // button's false.
  EXPECT_FALSE(lastResult().isValid()) << lastResult().toString().toStdString();
  EXPECT_EQ(routes(), (QStringList{"directory", "dialog"}));

  navigator().back();
  settle();
  EXPECT_EQ(routes(), QStringList{"directory"});
  EXPECT_FALSE(host().closeRequested());
}

TEST_F(DialogTest, TapOnTheDimmedPageDoesNotCloseIt) {
  open();
  // Clicks a window position near the top left corner instead of a named item, so it goes past the
  // driver's lookup and needs its own settle().
  QTest::mouseClick(&host().view().window(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  settle();

  EXPECT_TRUE(shows("Dialog body"));
  EXPECT_EQ(finishes(), 0);
}

}  // namespace
}  // namespace kest::test
