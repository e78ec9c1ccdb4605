/*
 * Both sources read the real machine until an optional below is filled, and from then on follow
 * it, as nothing empties either again.
 */
#include "engine/core/Chance.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937> fixedEntropy;
// Not whole milliseconds, so that steps of 16.67 add up over a second without losing their
// fractions; only the reading cuts them off.
std::optional<double> fixedMilliseconds;

}  // namespace

std::int64_t wallClockMilliseconds() {
  if (fixedMilliseconds) return static_cast<std::int64_t>(*fixedMilliseconds);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::uint32_t entropy() {
  if (fixedEntropy) return (*fixedEntropy)();
  static std::random_device device("default");
  return device();
}

void fixChance(std::uint32_t seed) {
  constexpr std::int64_t kSomeDay = 1'700'000'000;
  fixedEntropy.emplace(seed);
  std::srand(seed);
  // Seed 5 starts the clock at 1'700'000'005'000, a whole second after seed 4.
  fixWallClock((kSomeDay + seed) * 1000);
}

void fixWallClock(std::int64_t milliseconds) {
  fixedMilliseconds = static_cast<double>(milliseconds);
}

void advanceWallClock(float seconds) {
  if (fixedMilliseconds) *fixedMilliseconds += seconds * 1000.0;
}

}  // namespace engine
