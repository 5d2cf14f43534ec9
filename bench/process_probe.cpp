/*
 * Takes a program's own time and memory figures and prints them as lines. Times count from
 * launchNs, which markMainEntered sets, so it must run before msSinceLaunch. Memory is read afresh
 * from /proc/self/status on each call.
 */
#include "process_probe.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kest::bench {
namespace {

long long launchNs = -1;

// The colon keeps a longer field name from matching; strtol skips the blanks after it and stops at
// the unit. A field that is not found gives 0.
long statusFieldKb(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(name + ":", 0) == 0) return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
  return 0;
}

}  // namespace

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

void markMainEntered() {
  const long long now = monotonicNs();
  const char* given = std::getenv(kLaunchVariable);
  launchNs = given ? std::atoll(given) : now;
  report("main", (now - launchNs) / 1e6);
}

double msSinceLaunch() {
  return (monotonicNs() - launchNs) / 1e6;
}

Memory memory() {
  return {statusFieldKb("VmRSS"), statusFieldKb("VmHWM")};
}

void report(const std::string& key, double value) {
  std::printf("bench %s %.3f\n", key.c_str(), value);
  std::fflush(stdout);
}

void reportMemory() {
  const Memory now = memory();
  report("rss-kb", now.residentKb);
  report("peak-kb", now.peakKb);
}

QString optionValue(const QStringList& arguments, const QString& name) {
  const auto at = arguments.indexOf(name);
  return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

// Text that is not a number converts to 0, so with a least of 1 the word abc gives 1, not the
// fallback.
int countOption(const QStringList& arguments, const QString& name, int fallback, int least) {
  const QString value = optionValue(arguments, name);
  return value.isEmpty() ? fallback : std::max(least, value.toInt());
}

}  // namespace kest::bench
