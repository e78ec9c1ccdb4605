// The wall clock and the entropy source: all that makes one run differ from another. Tests can fix both.
#pragma once

#include <cstdint>

namespace engine {

// Milliseconds since 1970.
std::int64_t wallClockMilliseconds();

// A fresh seed for a random generator.
std::uint32_t entropy();

// From now on `entropy()`, `rand()` and the wall clock follow from `seed`, and the clock runs with `step`.
void fixChance(std::uint32_t seed);

// Sets the wall clock, which then runs with `step`.
void fixWallClock(std::int64_t milliseconds);

// The director's: lets a fixed clock run.
void advanceWallClock(float seconds);

}  // namespace engine
