// What a running count-down costs: CPU time and wake-ups per second of its thread, next to an
// idle event loop measured in the same run for the same time, and how far its whole-second
// reports and its end fall from the true instants. A count-down that ticks every millisecond is
// measured alongside for scale. Each loop runs in a thread of its own, all at once.
//
//   countdown_bench [--seconds N]     (default 60: a full 60-second count-down)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "media/clock.h"
#include "media/countdown_timer.h"

namespace {

using namespace std::chrono;
using kest::media::Instant;

struct Measurement {
  std::string name;
  double cpuMs = 0;
  long contextSwitches = 0;  // voluntary: the thread slept and was woken
  long dispatcherWakeUps = 0;
  double seconds = 0;
  std::vector<double> reportErrorsMs;  // one per whole-second report
  double endErrorMs = NAN;
};

[[nodiscard]] nanoseconds threadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return seconds(ts.tv_sec) + nanoseconds(ts.tv_nsec);
}

[[nodiscard]] long voluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// Runs `setUp` in a new thread with its own event loop until `setUp`'s quit is called, and
// measures that thread from the moment its loop starts.
QThread* startMeasured(Measurement& out,
                       std::function<void(QEventLoop& loop, Measurement& out)> setUp) {
  return QThread::create([&out, setUp] {
    QEventLoop loop;
    long wakeUps = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [&wakeUps] { ++wakeUps; });
    const auto clock = kest::media::systemClock();
    const Instant began = clock->now();
    const nanoseconds cpu = threadCpu();
    const long switches = voluntarySwitches();
    setUp(loop, out);
    loop.exec();
    out.cpuMs = duration<double, std::milli>(threadCpu() - cpu).count();
    out.contextSwitches = voluntarySwitches() - switches;
    out.dispatcherWakeUps = wakeUps;
    out.seconds = duration<double>(clock->now() - began).count();
  });
}

// The idle baseline: nothing but the timer that ends it.
void idleLoop(QEventLoop& loop, int seconds, Measurement&) {
  QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
}

// Our count-down on the real clock, recording when each report and the end arrive.
void moduleCountdown(QEventLoop& loop, int seconds, Measurement& out) {
  auto clock = kest::media::systemClock();
  auto started = std::make_shared<Instant>();
  auto timer = std::make_shared<kest::media::CountdownTimer>(
      std::chrono::seconds(seconds),
      [&loop, &out, clock, started, seconds] {
        const Instant due = *started + std::chrono::seconds(seconds);
        out.endErrorMs = duration<double, std::milli>(clock->now() - due).count();
        loop.quit();
      },
      [&out, clock, started, seconds](int left) {
        const Instant due = *started + std::chrono::seconds(seconds - (left + 1));
        out.reportErrorsMs.push_back(duration<double, std::milli>(clock->now() - due).count());
      },
      clock);
  QObject::connect(&loop, &QObject::destroyed, [timer] {});  // keeps the timer with the loop
  *started = clock->now();
  timer->start();
}

// The naive count-down for scale: a 1 ms tick recomputing the seconds left.
void tickingCountdown(QEventLoop& loop, int seconds, Measurement& out) {
  auto clock = kest::media::systemClock();
  auto tick = std::make_shared<QTimer>();
  const Instant started = clock->now();
  const nanoseconds preset = std::chrono::seconds(seconds);
  auto last = std::make_shared<int>(seconds);
  tick->setTimerType(Qt::PreciseTimer);
  QObject::connect(tick.get(), &QTimer::timeout, [=, &loop, &out] {
    const nanoseconds left = std::max(preset - (clock->now() - started), nanoseconds{0});
    const int whole = static_cast<int>(duration_cast<std::chrono::seconds>(left).count());
    if (whole != *last) {
      *last = whole;
      const Instant due = started + preset - std::chrono::seconds(whole + 1);
      out.reportErrorsMs.push_back(duration<double, std::milli>(clock->now() - due).count());
    }
    if (left == nanoseconds{0}) {
      out.endErrorMs = duration<double, std::milli>(clock->now() - (started + preset)).count();
      tick->stop();
      loop.quit();
    }
  });
  QObject::connect(&loop, &QObject::destroyed, [tick] {});
  tick->start(1);
}

void printTable(const std::vector<Measurement>& rows, int seconds) {
  const Measurement& idle = rows.front();
  const auto perSecond = [](const Measurement& m, long count) { return count / m.seconds; };
  const auto ratio = [](double value, double baseline) {
    char text[32];
    if (baseline <= 0) {
      std::snprintf(text, sizeof text, "%s", value <= 0 ? "1" : "n/a (idle 0)");
    } else {
      std::snprintf(text, sizeof text, "%.1fx", value / baseline);
    }
    return std::string(text);
  };
  std::printf(
      "\nA %d-second count-down, each loop in its own thread, all measured at once.\n"
      "Wake-ups: voluntary context switches of the thread (it slept, then woke); the\n"
      "event dispatcher's own wake-up count is shown beside them.\n\n",
      seconds);
  std::printf("%-30s %10s %11s %13s %16s %14s\n", "loop", "CPU ms", "CPU vs idle", "wake-ups/s",
              "wake-ups vs idle", "dispatcher/s");
  for (const Measurement& m : rows) {
    const double wakeRate = perSecond(m, m.contextSwitches);
    std::printf("%-30s %10.2f %11s %13.2f %16s %14.2f\n", m.name.c_str(), m.cpuMs,
                ratio(m.cpuMs, idle.cpuMs).c_str(), wakeRate,
                ratio(wakeRate, perSecond(idle, idle.contextSwitches)).c_str(),
                perSecond(m, m.dispatcherWakeUps));
  }
  std::printf("\nWhole-second reports, measured minus true instant (ms):\n");
  std::printf("%-30s %8s %8s %8s %8s %10s\n", "loop", "reports", "min", "mean", "max", "end");
  for (const Measurement& m : rows) {
    if (m.reportErrorsMs.empty()) continue;
    const auto& e = m.reportErrorsMs;
    const double mean = std::accumulate(e.begin(), e.end(), 0.0) / e.size();
    std::printf("%-30s %8zu %8.3f %8.3f %8.3f %10.3f\n", m.name.c_str(), e.size(),
                *std::min_element(e.begin(), e.end()), mean, *std::max_element(e.begin(), e.end()),
                m.endErrorMs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int seconds = 60;
  const QStringList args = app.arguments();
  if (const auto at = args.indexOf("--seconds"); at >= 0 && at + 1 < args.size())
    seconds = std::max(2, args[at + 1].toInt());

  std::vector<Measurement> rows(3);
  rows[0].name = "idle event loop";
  rows[1].name = "count-down (kest::media)";
  rows[2].name = "count-down on a 1 ms tick";
  std::vector<std::unique_ptr<QThread>> threads;
  threads.emplace_back(startMeasured(
      rows[0], [seconds](QEventLoop& l, Measurement& m) { idleLoop(l, seconds, m); }));
  threads.emplace_back(startMeasured(
      rows[1], [seconds](QEventLoop& l, Measurement& m) { moduleCountdown(l, seconds, m); }));
  threads.emplace_back(startMeasured(
      rows[2], [seconds](QEventLoop& l, Measurement& m) { tickingCountdown(l, seconds, m); }));
  std::printf("Running for %d s ...\n", seconds);
  std::fflush(stdout);
  for (auto& thread : threads) thread->start();
  for (auto& thread : threads) thread->wait();
  printTable(rows, seconds);
  return 0;
}
