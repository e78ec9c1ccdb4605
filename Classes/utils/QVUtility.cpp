#include "Classes/utils/QVUtility.h"

#include <cstdlib>
#include <optional>

#include "Classes/utils/MathUtil.h"
#include "engine/core/Chance.h"

namespace namespaceQV {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerHour = 3600;

std::optional<unsigned> seed;

}  // namespace

void QVUtility::seedFromClock() {
  seed = getCurrentTimeSeconds();
}

int QVUtility::getRandNum(int a, int b) {
  if (!seed) seedFromClock();
  std::srand(*seed);
  seed = std::rand();
  return randomInt(a, b);
}

bool QVUtility::parseBoolean(const std::string& text) {
  return !text.empty() && text != "0" && text != "false" && text != "FALSE";
}

long QVUtility::getCurrentTimeSeconds() {
  return engine::wallClockMilliseconds() / kMillisecondsPerSecond;
}

int QVUtility::getHoursByTimeInterval(long from, long to) {
  return static_cast<int>((to - from) / kSecondsPerHour);
}

}  // namespace namespaceQV
