/*
 * Counts a preset number of seconds down for QML with a timer made when the element completes,
 * passing its ticks and its end on as signals.
 */
#include "media_views/countdown.h"

#include <chrono>

namespace kest::media_views {

Countdown::~Countdown() {
  if (timer_) timer_->dispose();
}

void Countdown::setSeconds(int seconds) {
  if (seconds_ == seconds) return;
  seconds_ = seconds;
  emit secondsChanged();
  // Without a timer secondsLeft is the preset itself; once one exists, a new preset leaves the
  // count alone.
  if (!timer_) emit secondsLeftChanged();
}

int Countdown::secondsLeft() const { return timer_ ? timer_->secondsLeft() : seconds_; }

void Countdown::componentComplete() {
  // Told on the next turn: whoever hears it may well remove this element.
  timer_ = std::make_unique<media::CountdownTimer>(std::chrono::seconds(seconds_), [this] {
    QMetaObject::invokeMethod(this, &Countdown::finished, Qt::QueuedConnection);
  });
  connect(timer_.get(), &media::CountdownTimer::secondsLeftChanged, this,
          &Countdown::secondsLeftChanged);
  timer_->start();
}

}  // namespace kest::media_views
