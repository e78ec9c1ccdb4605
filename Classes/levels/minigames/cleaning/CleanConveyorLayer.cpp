/*
 * Sets up the spray-and-wipe game with the dirt as the target: the film over it bears the same
 * name after `water_`, and the last spot wiped completes the game.
 */
#include "Classes/levels/minigames/cleaning/CleanConveyorLayer.h"

#include "engine/audio/Audio.h"

namespace {

const ToolSlot kTools[] = {
    {.name = "tool_detergent", .place = "tool_pos_1", .target = "blot", .targetCount = 5},
    {.name = "tool_towel",
     .place = "tool_pos_2",
     .byOverlap = true,
     .rubSound = SprayAndWipePopup::kTowelSound},
};

}  // namespace

CleanConveyorLayer::CleanConveyorLayer()
    : SprayAndWipePopup({.armature = "secondary_detergent", .inContentNode = false}, kTools,
                        {.filmPrefix = "water_"}) {}

void CleanConveyorLayer::onAllSpotsWiped() {
  towel().restoreTool(false);
  gameComplete();
}

void CleanConveyorLayer::gameComplete() {
  playCompletionEffect();
  audio().playEffect("sounds/voice/Its_very_clean_now.mp3");
  reportCompletion();
}
