// How many objects of a class are alive right now, for leak checks: a class derives from
// LiveCount<Itself> and tests read Itself::liveInstances().
#pragma once

#include <atomic>

namespace kest::state {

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

}  // namespace kest::state
