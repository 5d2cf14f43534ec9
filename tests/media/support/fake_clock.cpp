/*
 * Simulates time for tests: an instant that moves only on request, and a list of raw pointers to
 * the live alarms. An alarm enters that list when built and leaves it when destroyed, so the clock
 * has to outlive its alarms. Advancing and firing the next alarm share one search for the earliest
 * due alarm, while sleeping pushes pending alarms back by the time slept.
 */
#include "support/fake_clock.h"

#include <algorithm>
#include <optional>

namespace kest::media::test {

class FakeClock::FakeAlarm final : public Alarm {
 public:
  FakeAlarm(FakeClock& clock, std::function<void()> onWake)
      : clock_(clock), onWake_(std::move(onWake)) {
    clock_.alarms_.push_back(this);
  }
  ~FakeAlarm() override { std::erase(clock_.alarms_, this); }

  void start(std::chrono::nanoseconds delay) override { due = clock_.now_ + delay; }
  void cancel() override { due.reset(); }

  void fire() {
    // Cleared before the callback runs, so that a start() made from inside the callback is kept.
    due.reset();
    ++clock_.wakeUps_;
    const auto onWake = onWake_;  // the callback may destroy this alarm
    onWake();
  }

  std::optional<Instant> due;

 private:
  FakeClock& clock_;
  std::function<void()> onWake_;
};

std::unique_ptr<Alarm> FakeClock::createAlarm(std::function<void()> onWake) {
  return std::make_unique<FakeAlarm>(*this, std::move(onWake));
}

FakeClock::FakeAlarm* FakeClock::nextDue(Instant until) const {
  FakeAlarm* next = nullptr;
  for (FakeAlarm* alarm : alarms_) {
    if (alarm->due && *alarm->due <= until && (!next || *alarm->due < *next->due)) next = alarm;
  }
  return next;
}

void FakeClock::advance(std::chrono::nanoseconds by) {
  const Instant target = now_ + by;
  // Searched afresh after each firing, because a callback may arm or destroy alarms. Advancing 10
  // s with an alarm that re-arms itself for 4 s fires it at 4 and 8 and leaves it due at 12.
  while (FakeAlarm* alarm = nextDue(target)) {
    now_ = std::max(now_, *alarm->due);
    alarm->fire();
  }
  now_ = target;
}

void FakeClock::sleep(std::chrono::nanoseconds by) {
  now_ += by;
  for (FakeAlarm* alarm : alarms_) {
    if (alarm->due) *alarm->due += by;
  }
}

bool FakeClock::fireNext() {
  FakeAlarm* alarm = nextDue(Instant::max());
  if (!alarm) return false;
  now_ = std::max(now_, *alarm->due);
  alarm->fire();
  return true;
}

}  // namespace kest::media::test
