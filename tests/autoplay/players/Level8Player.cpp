#include "tests/autoplay/Players.h"
#include "tests/autoplay/Serving.h"

namespace {

// Serves what is ordered. The first customer gets a wrong food before that, and the second is photographed.
Move runCounter(Level8& level) {
  if (!level.hasOpenOrder() || level.find("screenshotlayer")) return std::nullopt;
  const int served = level.getFinishCount();
  if (served == 1 && timesMade("take a photo") == 0) return tapButton("take a photo", level, "btn_camera");

  const bool errs = served == 0 && timesMade("serve a wrong food") == 0;
  const std::string what = errs ? "a wrong food" : formatText("food %d", served + 1);
  if (level.getWaitingFood()) return carryFoodToMouth("serve " + what, level);
  return tapMachine("make " + what, level, errs ? anotherFood(orderedFood(level)) : orderedFood(level));
}

const LevelPlayer player(8, runCounter);

}  // namespace
