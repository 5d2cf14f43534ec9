// What a benchmarked program says about itself: milliseconds since it was launched, its resident
// memory, and "bench <key> <value>" lines for the launcher that runs it (startup_bench).
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace kest::bench {

// The environment variable through which a launcher passes CLOCK_MONOTONIC (nanoseconds) taken
// just before it started the program.
inline constexpr const char* kLaunchVariable = "KEST_BENCH_LAUNCH_NS";
// How long a window is left showing its page before its memory is read, the same for the
// baseline and the module.
inline constexpr int kSettleMs = 500;

[[nodiscard]] long long monotonicNs();
// Call first thing in main: reports "main" (launch to main: loading and static set-up) and, when
// no launcher gave a launch time, makes this moment the launch.
void markMainEntered();
// Milliseconds since the launch. Safe from any thread.
[[nodiscard]] double msSinceLaunch();

struct Memory {
  long residentKb = 0;  // VmRSS
  long peakKb = 0;      // VmHWM: the most ever resident
};
[[nodiscard]] Memory memory();

// Prints "bench <key> <value>" and flushes.
void report(const std::string& key, double value);
// Reports "rss-kb" and "peak-kb".
void reportMemory();

// The word after `name` on the command line, or an empty string.
[[nodiscard]] QString optionValue(const QStringList& arguments, const QString& name);
// The number after `name`, at least `least`; `fallback` when the option is not given.
[[nodiscard]] int countOption(const QStringList& arguments, const QString& name, int fallback,
                              int least);

}  // namespace kest::bench
