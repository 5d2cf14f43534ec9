// The count-down on an injected clock: what it reports and when, pause and resume, reset, the
// single end, time spent in the background or asleep, and its wake-ups.
#include <gtest/gtest.h>

#include <ctime>

#include "media/countdown_timer.h"
#include "support/fake_clock.h"

using namespace kest::media;
using namespace std::chrono_literals;
using kest::media::test::FakeClock;

namespace {

struct TimerRun {
  explicit TimerRun(std::chrono::milliseconds preset)
      : timer(std::make_unique<CountdownTimer>(
            preset, [this] { endedAt.push_back(clock->now()); },
            [this](int seconds) {
              reports.push_back(seconds);
              reportedAt.push_back(clock->now());
            },
            clock)) {
    QObject::connect(timer.get(), &CountdownTimer::secondsLeftChanged,
                     [this](int seconds) { stream.push_back(seconds); });
  }

  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::vector<int> reports;  // what the whole-second action received
  std::vector<Instant> reportedAt;
  std::vector<int> stream;  // what the change signal carried
  std::vector<Instant> endedAt;
  std::unique_ptr<CountdownTimer> timer;
};

std::vector<int> countingDown(int from, int to) {
  std::vector<int> seconds;
  for (int s = from; s >= to; --s) seconds.push_back(s);
  return seconds;
}

TEST(CountdownTimer, ShowsThePresetUntilTheFirstTickWhichReportsOneSecondLess) {
  // Also when time moves on between the readings the start makes, as it does on a real clock.
  for (const std::chrono::nanoseconds readCost : {0ns, 1000ns}) {
    SCOPED_TRACE(readCost.count());
    TimerRun run(30s);
    run.clock->setReadCost(readCost);
    EXPECT_EQ(run.timer->secondsLeft(), 30);
    run.timer->start();
    EXPECT_TRUE(run.timer->isRunning());
    EXPECT_TRUE(run.reports.empty());
    ASSERT_TRUE(run.clock->fireNext());
    EXPECT_EQ(run.reports, std::vector<int>{29});
    EXPECT_EQ(run.timer->secondsLeft(), 29);
    EXPECT_EQ(run.stream, run.reports);
  }
}

TEST(CountdownTimer, CountsEveryWholeSecondOnItsBoundaryAndEndsOncePerStart) {
  TimerRun run(30s);
  const Instant start = run.clock->now();
  run.timer->start();
  run.clock->advance(45s);

  EXPECT_EQ(run.reports, countingDown(29, 0));
  EXPECT_EQ(run.stream, run.reports);
  ASSERT_EQ(run.endedAt.size(), 1u);
  EXPECT_FALSE(run.timer->isRunning());
  // Each report follows the instant its second begins by less than a millisecond; the end
  // follows the preset's end the same way.
  for (std::size_t i = 0; i < run.reports.size(); ++i) {
    const Instant due = start + 30s - std::chrono::seconds(run.reports[i] + 1);
    EXPECT_GT(run.reportedAt[i], due - 1ns);
    EXPECT_LT(run.reportedAt[i], due + 1ms) << "report " << run.reports[i];
  }
  EXPECT_GE(run.endedAt[0], start + 30s);
  EXPECT_LT(run.endedAt[0], start + 30s + 1ms);
  // One wake-up per reported second and one for the end: nothing ticks in between.
  EXPECT_EQ(run.clock->wakeUps(), static_cast<int>(run.reports.size()) + 1);

  // Starting again after the end ends it again at once, reporting nothing new; until a reset
  // each start is one more end.
  const Instant restart = run.clock->now();
  run.timer->start();
  run.clock->advance(5s);
  ASSERT_EQ(run.endedAt.size(), 2u);
  EXPECT_LT(run.endedAt[1], restart + 1ms);
  EXPECT_EQ(run.reports, countingDown(29, 0));
  EXPECT_FALSE(run.timer->isRunning());
}

TEST(CountdownTimer, APauseAndAResumeReportNothingUntilTheWholeSecondChanges) {
  TimerRun run(30s);
  run.timer->start();
  run.clock->advance(1500ms);
  ASSERT_EQ(run.reports, (std::vector<int>{29, 28}));

  run.timer->stop();
  EXPECT_FALSE(run.timer->isRunning());
  run.clock->advance(10s);
  run.timer->start();
  run.clock->advance(400ms);  // 28.1 s left: still 28
  EXPECT_EQ(run.reports, (std::vector<int>{29, 28}));
  run.clock->advance(200ms);
  EXPECT_EQ(run.reports, (std::vector<int>{29, 28, 27}));
  EXPECT_EQ(run.timer->secondsLeft(), 27);
}

TEST(CountdownTimer, ResetStopsWithoutTheEndAndPublishesThePreset) {
  TimerRun run(30s);
  run.timer->start();
  run.clock->advance(5500ms);
  ASSERT_EQ(run.reports.back(), 24);

  run.timer->reset();
  EXPECT_EQ(run.reports.back(), 30);
  EXPECT_EQ(run.stream.back(), 30);
  EXPECT_EQ(run.timer->secondsLeft(), 30);
  EXPECT_FALSE(run.timer->isRunning());
  const auto reportsAfterReset = run.reports.size();
  run.clock->advance(40s);
  EXPECT_EQ(run.reports.size(), reportsAfterReset);
  EXPECT_TRUE(run.endedAt.empty());

  // Counting starts over from the whole preset.
  run.timer->start();
  run.clock->advance(31s);
  EXPECT_EQ(std::vector<int>(run.reports.begin() + reportsAfterReset, run.reports.end()),
            countingDown(29, 0));
  EXPECT_EQ(run.endedAt.size(), 1u);
}

TEST(CountdownTimer, TimeInTheBackgroundOrAsleepCounts) {
  struct Case {
    const char* what;
    std::chrono::seconds asleep;
    std::vector<int> reports;
    std::size_t ends;
  };
  // Asleep, alarms do not go off; the first one afterwards finds the time that passed.
  const Case cases[] = {
      {"sleeps 20 s mid-count", 20s, {29, 8}, 0},
      {"sleeps past the end", 40s, {29, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TimerRun run(30s);
    run.timer->start();
    run.clock->advance(1ms);
    run.clock->sleep(c.asleep);
    ASSERT_TRUE(run.clock->fireNext());
    EXPECT_EQ(run.reports, c.reports);
    EXPECT_EQ(run.endedAt.size(), c.ends);
  }
}

TEST(CountdownTimer, ItsActionsMayDestroyIt) {
  TimerRun run(3s);
  int ends = 0;
  run.timer = std::make_unique<CountdownTimer>(
      3s,
      [&] {
        ++ends;
        run.timer.reset();
      },
      [&](int seconds) {
        if (seconds == 1) run.timer->stop();
      },
      run.clock);
  run.timer->start();
  run.clock->advance(10s);
  ASSERT_TRUE(run.timer);
  EXPECT_FALSE(run.timer->isRunning());
  EXPECT_EQ(run.timer->secondsLeft(), 1);
  run.timer->start();
  run.clock->advance(10s);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(run.timer);
}

// The real clock is the boot-time clock: monotonic and counting suspend, so neither a change of
// the wall clock nor a sleep of the device can freeze or jump a running count-down.
TEST(CountdownTimer, TheSystemClockReadsTheBootTimeClock) {
  const auto boottime = [] {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return Instant(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
  };
  const auto clock = systemClock();
  const Instant before = boottime();
  const Instant reading = clock->now();
  const Instant after = boottime();
  EXPECT_LE(before, reading);
  EXPECT_LE(reading, after);
}

}  // namespace
