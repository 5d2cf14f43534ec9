// Order statistics of a benchmark's samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace kest::bench {

// The nearest-rank percentile (0 < p <= 100) of `samples`; 0 for none.
[[nodiscard]] inline double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * samples.size()));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

[[nodiscard]] inline double median(const std::vector<double>& samples) {
  return percentile(samples, 50);
}

[[nodiscard]] inline double worst(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

}  // namespace kest::bench
