// The QML count-down: counts whole seconds from its preset once complete, finishes once, on the
// turn after the count reached 0, and never after it is gone.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "media_views/countdown.h"
#include "support/event_loop.h"

namespace kest::media_views {
namespace {

TEST(Countdown, ShowsThePresetUntilCompleteThenCountsDownAndFinishesOnce) {
  Countdown countdown;
  countdown.setSeconds(2);
  EXPECT_EQ(countdown.secondsLeft(), 2);
  QSignalSpy finished(&countdown, &Countdown::finished);
  QSignalSpy seconds(&countdown, &Countdown::secondsLeftChanged);

  countdown.componentComplete();
  ASSERT_TRUE(test::waitUntil([&] { return finished.count() == 1; }, 5000));
  EXPECT_EQ(countdown.secondsLeft(), 0);
  EXPECT_GE(seconds.count(), 2);  // 1, then 0
  test::drainEvents();
  EXPECT_EQ(finished.count(), 1);
}

TEST(Countdown, GoneBeforeTheEndNeverFinishes) {
  int finishes = 0;
  {
    Countdown countdown;
    countdown.setSeconds(1);
    QObject::connect(&countdown, &Countdown::finished, [&finishes] { ++finishes; });
    countdown.componentComplete();
  }
  QTest::qWait(1300);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace kest::media_views
