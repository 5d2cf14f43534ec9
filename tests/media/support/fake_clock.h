// A clock the test moves by hand. advance() lets time pass while awake (alarms go off at their
// exact instants, in order); sleep() lets it pass while the device sleeps (the boot-time clock
// moves, pending alarms are postponed, as monotonic timers do not count suspend).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "media/clock.h"

namespace kest::media::test {

class FakeClock final : public Clock {
 public:
  // Each reading moves time on by the cost set here, as real readings are never simultaneous.
  [[nodiscard]] Instant now() const override { return now_ += readCost_; }
  void setReadCost(std::chrono::nanoseconds cost) { readCost_ = cost; }
  [[nodiscard]] std::unique_ptr<Alarm> createAlarm(std::function<void()> onWake) override;

  void advance(std::chrono::nanoseconds by);
  void sleep(std::chrono::nanoseconds by);
  // Advances to the next pending alarm and fires it; false when none is pending.
  bool fireNext();

  // Alarms that went off so far.
  [[nodiscard]] int wakeUps() const { return wakeUps_; }

 private:
  class FakeAlarm;
  FakeAlarm* nextDue(Instant until) const;

  mutable Instant now_{std::chrono::hours(1)};
  std::chrono::nanoseconds readCost_{0};
  std::vector<FakeAlarm*> alarms_;
  int wakeUps_ = 0;
};

}  // namespace kest::media::test
