// How the players of the food popups decorate.
#pragma once

#include <array>

#include "Classes/levels/minigames/cooking/FoodPopup.h"
#include "tests/autoplay/Gesture.h"

// One step of the decoration stage: takes the item with that tag from each category in turn, scrolling to it
// if need be, and then hands the food over. `food` names the steps.
Move decorate(FoodPopup& popup, const std::string& food, const std::array<int, 3>& tags);
