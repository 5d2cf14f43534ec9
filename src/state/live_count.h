// How many objects of a class are alive right now, for the tests' leak checks: a class derives
// from LiveCount<Itself> and tests read Itself::liveInstances(). Only builds with the tests
// (KEST_COUNT_LIVE_INSTANCES) count; elsewhere the base is empty and costs nothing.
#pragma once

#include <atomic>

namespace kest::state {

#ifdef KEST_COUNT_LIVE_INSTANCES
template <class T>
class LiveCount {
 public:
  [[nodiscard]] static int liveInstances() { return live_.load(std::memory_order_relaxed); }

 protected:
  LiveCount() { live_.fetch_add(1, std::memory_order_relaxed); }
  LiveCount(const LiveCount&) : LiveCount() {}
  LiveCount& operator=(const LiveCount&) = default;
  ~LiveCount() { live_.fetch_sub(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<int> live_{0};
};
#else
template <class T>
class LiveCount {};
#endif

}  // namespace kest::state
