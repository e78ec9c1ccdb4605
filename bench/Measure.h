// What the benchmarks share: the off-screen frame, and the timed loop.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 960;

// Times `work`, after a first round in which the driver compiles its shaders. The CPU column only counts the
// main thread; "all_cpu" adds the driver's and the loader's, and a busy machine disturbs it least.
template <class Work>
void measure(benchmark::State& state, Work work) {
  work();
  const std::clock_t start = std::clock();
  for (auto round : state) work();
  state.counters["all_cpu"] = {static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC,
                               benchmark::Counter::kAvgIterations};
}
