#include "EventTimes.h"

#include <algorithm>
#include <cstddef>

namespace {

// The value below which the share p of the sorted times lies, the nearest rank.
double Percentile(const std::vector<double>& sorted, double p) {
  const auto rank = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[rank];
}

}  // namespace

void EventTimes::report(benchmark::State& state) {
  if (m_milliseconds.empty()) return;
  std::vector<double> sorted = m_milliseconds;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_ms"] = Percentile(sorted, 0.5);
  state.counters["p95_ms"] = Percentile(sorted, 0.95);
  state.counters["max_ms"] = sorted.back();
}
