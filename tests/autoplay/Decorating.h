// What the players of the food popups share.
#pragma once

#include <array>

#include "Classes/levels/minigames/cooking/FoodPopup.h"
#include "tests/autoplay/Gesture.h"

// All that the cupcake and the donut need of their level.
inline const std::vector<std::string> kKitchenFiles{
    "levels/level8/ResPack/LevelResourcePack.ExportJson", "levels/level8/Cupcake.ExportJson",
    "levels/level8/Donut.ExportJson", "levels/level8/StirPaste.ExportJson",
    "levels/public/common.ExportJson"};

// One step of the decoration stage: takes the item with that tag from each category in turn, scrolling to it
// if need be, and then hands the food over. `food` names the steps.
Move decorate(FoodPopup& popup, const std::string& food, const std::array<int, 3>& tags);
