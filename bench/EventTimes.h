// The time of each single user event in a benchmark, reported as its median, 95th percentile and
// worst beside the framework's mean, since one slow event is what a user notices.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

class EventTimes {
 public:
  template <typename Event>
  void measure(Event&& event) {
    const auto start = std::chrono::steady_clock::now();
    event();
    m_milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Counters median_ms, p95_ms and max_ms on state.
  void report(benchmark::State& state);

 private:
  std::vector<double> m_milliseconds;
};
