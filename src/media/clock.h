// The time source of the count-down: a monotonic clock that keeps counting while the app is in
// the background or the device sleeps, and one-shot alarms to wake up on. Tests inject a fake.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace kest::media {

using Instant = std::chrono::nanoseconds;  // since an arbitrary fixed origin

// A one-shot wake-up; starting it again replaces the pending one.
class Alarm {
 public:
  virtual ~Alarm() = default;
  virtual void start(std::chrono::nanoseconds delay) = 0;
  virtual void cancel() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual Instant now() const = 0;
  // An alarm that calls `onWake` (on this thread's event loop) when it goes off.
  [[nodiscard]] virtual std::unique_ptr<Alarm> createAlarm(std::function<void()> onWake) = 0;
};

// CLOCK_BOOTTIME on Linux (monotonic, counts suspend; wall-clock changes do not move it), the
// steady clock elsewhere; alarms are precise single-shot QTimers.
[[nodiscard]] std::shared_ptr<Clock> systemClock();

}  // namespace kest::media
