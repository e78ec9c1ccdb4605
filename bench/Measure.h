// What the benchmarks share: the off-screen frame, and the timed loop.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// The world that every frame shows, in points, and the frame that shows it a point to a pixel.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 960;

namespace measuring {

inline double secondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace measuring

// Rounds before the timing, in which the driver compiles its shaders and the buffers take their size.
constexpr int kWarmUpRounds = 5;

// Times `work`, after the warm-up. "main_cpu" is the CPU time of the main thread alone: the engine's own
// work, and the driver's on that thread. "all_cpu" adds the driver's threads and the loader's. A busy machine
// disturbs both less than the real time.
template <class Work>
void measure(benchmark::State& state, Work work) {
  for (int round = 0; round < kWarmUpRounds; ++round) work();
  const double mainStart = measuring::secondsOf(CLOCK_THREAD_CPUTIME_ID);
  const double allStart = measuring::secondsOf(CLOCK_PROCESS_CPUTIME_ID);
  for (auto round : state) work();
  state.counters["main_cpu"] = {measuring::secondsOf(CLOCK_THREAD_CPUTIME_ID) - mainStart,
                                benchmark::Counter::kAvgIterations};
  state.counters["all_cpu"] = {measuring::secondsOf(CLOCK_PROCESS_CPUTIME_ID) - allStart,
                               benchmark::Counter::kAvgIterations};
}
