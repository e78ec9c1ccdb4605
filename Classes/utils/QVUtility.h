// Random numbers that follow from the time of the launch, and a few helpers for time and text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace namespaceQV {

class QVUtility final {
 public:
  // Starts the sequence of `getRandNum` from the current second. The launch does it, or else the first draw.
  static void seedFromClock();

  // From `a` to `b`, both included. Each call reseeds `rand()`, and so changes what `randomInt` draws next.
  static int getRandNum(int a, int b);
  static int getRandNum(int n) { return getRandNum(0, n); }

  template <class T>
  static void shuffleArray(std::vector<T>* items) {
    if (!items || items->size() < 2) return;
    const int last = static_cast<int>(items->size()) - 1;
    for (T& item : *items) std::swap(item, (*items)[getRandNum(last)]);
  }

  // False only for "", "0", "false" and "FALSE".
  static bool parseBoolean(const std::string& text);

  static long getCurrentTimeSeconds();
  static int getHoursByTimeInterval(long from, long to);
};

}  // namespace namespaceQV

using namespaceQV::QVUtility;
