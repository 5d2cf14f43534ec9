// The exercise count-down: preset, start, stop (a pause), reset, whole seconds left as a stream and
// an end action run once. It counts from a deadline and wakes only when the whole second changes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "media/clock.h"
#include "state/live_count.h"

namespace kest::media {

class CountdownTimer : public QObject, public state::LiveCount<CountdownTimer> {
  Q_OBJECT
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
  Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

 public:
  // Stopped with the whole preset left. `onEnd` runs when the count reaches 0; `onSecond`
  // receives every whole-second report.
  CountdownTimer(std::chrono::milliseconds preset, std::function<void()> onEnd,
                 std::function<void(int)> onSecond = {},
                 std::shared_ptr<Clock> clock = systemClock(), QObject* parent = nullptr);
  ~CountdownTimer() override;

  // No effect while running. Once the count has ended (until reset), a start ends it again at
  // once: the end action runs once more.
  void start();
  // A pause: keeps the time counted so far. No effect while stopped.
  void stop();
  // Stops without the end action, forgets the time counted, then publishes the whole preset.
  void reset();
  // Stops for good; no action runs afterwards.
  void dispose();

  [[nodiscard]] bool isRunning() const { return running_; }
  // The current whole seconds left; the preset's before the first report.
  [[nodiscard]] int secondsLeft() const { return secondsLeft_; }
  [[nodiscard]] std::chrono::milliseconds preset() const { return preset_; }

 signals:
  void secondsLeftChanged(int seconds);
  void runningChanged(bool running);

 private:
  [[nodiscard]] std::chrono::nanoseconds left() const;
  void wake();
  void publish(int seconds);
  void scheduleNextWake(std::chrono::nanoseconds left);
  void setRunning(bool running);

  std::chrono::milliseconds preset_;
  std::function<void()> onEnd_;
  std::function<void(int)> onSecond_;
  std::shared_ptr<Clock> clock_;
  std::unique_ptr<Alarm> alarm_;
  std::chrono::nanoseconds elapsed_{0};  // counted in earlier running periods
  Instant startedAt_{0};
  bool running_ = false;
  bool disposed_ = false;
  std::optional<int> lastReported_;
  int secondsLeft_;
};

}  // namespace kest::media
