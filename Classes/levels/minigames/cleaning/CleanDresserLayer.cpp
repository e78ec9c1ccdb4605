/*
 * Sets up the spray-and-wipe game with the film as the target: the dirt that belongs to it bears
 * the same name after `s_`, and the last spot wiped completes the game.
 */
#include "Classes/levels/minigames/cleaning/CleanDresserLayer.h"

namespace {

const ToolSlot kTools[] = {
    {.name = "tool_detergent",
     .place = "tool_pos_1",
     .target = "water_dresser_dirty",
     .targetCount = 4,
     .byOverlap = true},
    {.name = "tool_towel",
     .place = "tool_pos_2",
     .byOverlap = true,
     .rubSound = SprayAndWipePopup::kTowelSound},
};

}  // namespace

CleanDresserLayer::CleanDresserLayer()
    : SprayAndWipePopup({.armature = "SecondaryMenu", .inContentNode = false}, kTools, {.dirtPrefix = "s_"}) {
}

void CleanDresserLayer::onAllSpotsWiped() {
  towel().restoreTool(false);
  gameComplete();
}

void CleanDresserLayer::gameComplete() {
  playCompletionEffect();
  reportCompletion();
}
