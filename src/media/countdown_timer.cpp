#include "media/countdown_timer.h"

#include <algorithm>

#include <QPointer>

namespace kest::media {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;
using std::chrono::seconds;

namespace {

[[nodiscard]] int wholeSeconds(nanoseconds left) {
  return static_cast<int>(duration_cast<seconds>(left).count());  // rounds down for left >= 0
}

}  // namespace

CountdownTimer::CountdownTimer(std::chrono::milliseconds preset, std::function<void()> onEnd,
                               std::function<void(int)> onSecond, std::shared_ptr<Clock> clock,
                               QObject* parent)
    : QObject(parent),
      preset_(preset),
      onEnd_(std::move(onEnd)),
      onSecond_(std::move(onSecond)),
      clock_(clock ? std::move(clock) : systemClock()),
      secondsLeft_(wholeSeconds(preset)) {
  alarm_ = clock_->createAlarm([this] { wake(); });
}

CountdownTimer::~CountdownTimer() {
  dispose();
}

void CountdownTimer::start() {
  if (running_ || disposed_) return;
  startedAt_ = clock_->now();
  setRunning(true);
  if (running_) scheduleNextWake(left());
}

void CountdownTimer::stop() {
  if (!running_) return;
  elapsed_ += clock_->now() - startedAt_;
  alarm_->cancel();
  setRunning(false);
}

void CountdownTimer::reset() {
  if (disposed_) return;
  alarm_->cancel();
  elapsed_ = nanoseconds{0};
  lastReported_.reset();
  setRunning(false);
  publish(wholeSeconds(preset_));
}

void CountdownTimer::dispose() {
  disposed_ = true;
  running_ = false;
  alarm_->cancel();
  onEnd_ = nullptr;
  onSecond_ = nullptr;
}

nanoseconds CountdownTimer::left() const {
  nanoseconds counted = elapsed_;
  if (running_) counted += clock_->now() - startedAt_;
  const nanoseconds left = nanoseconds(preset_) - counted;
  return left > nanoseconds{0} ? left : nanoseconds{0};
}

void CountdownTimer::wake() {
  if (!running_) return;
  QPointer<CountdownTimer> self(this);
  const nanoseconds left = this->left();
  const int whole = wholeSeconds(left);
  if (whole != lastReported_) {
    publish(whole);
    if (!self || !running_) return;  // the report's action stopped, reset or destroyed us
  }
  if (left > nanoseconds{0}) return scheduleNextWake(left);
  // The end, once per run: a later start() finds nothing left and ends again at once.
  const auto onEnd = onEnd_;
  stop();
  if (self && !disposed_ && onEnd) onEnd();
}

void CountdownTimer::scheduleNextWake(nanoseconds left) {
  // What the count reads just after now. When that is not what was reported last (a fresh
  // start, a start after reset), the next wake-up is right away; otherwise it is the instant the
  // count drops to the next whole second (or, from the last second, reaches the end).
  const int justAfterNow = wholeSeconds(std::max(left - nanoseconds{1}, nanoseconds{0}));
  const nanoseconds untilChange = justAfterNow != lastReported_
                                      ? nanoseconds{1}
                                      : left - seconds(justAfterNow) + nanoseconds{1};
  alarm_->start(untilChange);
}

void CountdownTimer::publish(int seconds) {
  lastReported_ = seconds;
  secondsLeft_ = seconds;
  QPointer<CountdownTimer> self(this);
  emit secondsLeftChanged(seconds);
  if (!self || !onSecond_) return;
  const auto onSecond = onSecond_;  // copied: the action may replace or destroy us
  onSecond(seconds);
}

void CountdownTimer::setRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  emit runningChanged(running);
}

}  // namespace kest::media
