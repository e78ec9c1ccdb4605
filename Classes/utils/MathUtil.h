// Small helpers for random numbers and clamping.
#pragma once

#include <utility>
#include <vector>

// From `lo` to `hi`, both included, drawn from the shared `rand()`.
int randomInt(int lo, int hi);

// Leaves `count` different values from `lo` to `hi` in `out`, in ascending order.
void randomDistinctInts(int count, int lo, int hi, std::vector<int>& out);

bool isInRange(int value, int lo, int hi);
// A count of hearts or stars grown by `more` (at least 0), which stops at the largest int rather than wrap.
int addSaturated(int count, int more);
float* clampInPlace(float* value, float lo, float hi);
float lerpClamped(float from, float to, float t);

class MathUtil final {
 public:
  // Draws from the entropy source, and leaves `rand()` alone.
  template <class T>
  static void randomShuffleStdVector(std::vector<T>& items) {
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (const std::size_t index : shuffledIndices(items.size())) shuffled.push_back(std::move(items[index]));
    items = std::move(shuffled);
  }

 private:
  static std::vector<std::size_t> shuffledIndices(std::size_t count);
};
