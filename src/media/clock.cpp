#include "media/clock.h"

#include <ctime>

#include <QObject>
#include <QTimer>

namespace kest::media {
namespace {

class TimerAlarm final : public Alarm {
 public:
  explicit TimerAlarm(std::function<void()> onWake) : onWake_(std::move(onWake)) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
      // Copied: the callback may destroy this alarm.
      const auto onWake = onWake_;
      onWake();
    });
  }
  ~TimerAlarm() override {
    // Silenced now; the QTimer itself is deleted later, as this may run inside its timeout.
    timer_->stop();
    QObject::disconnect(timer_.get(), nullptr, nullptr, nullptr);
  }

  void start(std::chrono::nanoseconds delay) override {
    // Rounded up to whole milliseconds, so the alarm never goes off before the instant asked for.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
    timer_->start(static_cast<int>(std::max<long long>(ms, 0)));
  }
  void cancel() override { timer_->stop(); }

 private:
  struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
  };
  std::function<void()> onWake_;
  std::unique_ptr<QTimer, DeleteLater> timer_{std::make_unique<QTimer>().release()};
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] Instant now() const override {
#ifdef CLOCK_BOOTTIME
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
#else
    return std::chrono::steady_clock::now().time_since_epoch();
#endif
  }
  [[nodiscard]] std::unique_ptr<Alarm> createAlarm(std::function<void()> onWake) override {
    return std::make_unique<TimerAlarm>(std::move(onWake));
  }
};

}  // namespace

std::shared_ptr<Clock> systemClock() {
  return std::make_shared<SystemClock>();
}

}  // namespace kest::media
