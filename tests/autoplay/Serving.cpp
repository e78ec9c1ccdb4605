/*
 * Reads the customer's order from the picture in the bubble, and builds the taps on the machines
 * and the drag that feeds the waiting food to the customer.
 */
#include "tests/autoplay/Serving.h"

#include "tests/autoplay/Looking.h"

// The cast holds only while the displays of the food bone stand in the same order as the values of
// Level8::Food.
Level8::Food orderedFood(const Level8& level) {
  return static_cast<Level8::Food>(level.getCustomer().bone("food")->displayIndex());
}

Level8::Food anotherFood(Level8::Food food) {
  return food == Level8::kMilkShake ? Level8::kDonut : Level8::kMilkShake;
}

// Food 1 is the juicer, 2 the oven and 3 the fryer; at() throws for a value outside that range.
Move tapMachine(std::string name, Level8& level, Level8::Food food) {
  const char* machine = std::array{"juicer", "oven", "fryer"}.at(food - 1);
  return tapOn(std::move(name), armatureShowing(level, machine)->bone(machine));
}

Move carryFoodToMouth(std::string name, const Level8& level) {
  const QVArmature* food = level.getWaitingFood();
  // A food that still runs an action may be moving, so its place is not yet worth aiming at.
  if (!food || food->hasActions()) return std::nullopt;
  return dragThrough(std::move(name), {food->parent()->toWorld(food->boundingBox().centre()),
                                       centreOf(*level.getCustomer().bone("customer_mouth_area"))});
}
