/*
 * Draws random integers and subsets, shuffles indices, and limits numbers to a range.
 */
#include "Classes/utils/MathUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <random>

#include "engine/core/Chance.h"

int randomInt(int lo, int hi) {
  if (hi < lo) return lo;
  // Widened first, since the number of values from 0 to INT_MAX no longer fits an int.
  return static_cast<int>(lo + std::rand() % (static_cast<long long>(hi) - lo + 1));
}

void randomDistinctInts(int count, int lo, int hi, std::vector<int>& out) {
  out.resize(std::max(hi - lo + 1, 0));
  std::iota(out.begin(), out.end(), lo);
  // Thins the full range at random, which keeps the order; a `count` beyond its size leaves every
  // value.
  while (!out.empty() && std::ssize(out) > count) {
    out.erase(out.begin() + randomInt(0, static_cast<int>(out.size()) - 1));
  }
}

int addSaturated(int count, int more) {
  // Compares before adding, because the sum itself could overflow.
  return count > INT_MAX - more ? INT_MAX : count + more;
}

bool isInRange(int value, int lo, int hi) {
  return lo <= value && value <= hi;
}

float* clampInPlace(float* value, float lo, float hi) {
  if (value) *value = std::min(std::max(*value, lo), hi);
  return value;
}

float lerpClamped(float from, float to, float t) {
  // `t` is a copy, so clamping it leaves the caller's value alone.
  return (to - from) * *clampInPlace(&t, 0, 1) + from;
}

std::vector<std::size_t> MathUtil::shuffledIndices(std::size_t count) {
  std::vector<std::size_t> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  std::shuffle(indices.begin(), indices.end(), std::mt19937(engine::entropy()));
  return indices;
}
