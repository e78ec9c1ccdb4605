/*
 * Fits the flower game to the mask, whose bowl fills up flower by flower. Once the opening
 * movement is over, the armature rests in WaitFlowers, and that movement is what allows picking.
 * The third flower moves it on to WaitSpoon, where the base class takes over with the recipe's
 * movements.
 */
#include "Classes/levels/minigames/beauty/MakeMaskPerfumeLayer.h"

#include "Classes/utils/QVActionManager.h"

namespace {

// Numbers follow the armature, not the course of the game: the spoon plays 3, 5 and then 4.
enum Movement { TouchJar = 1, WaitSpoon, Stir, Accomplish, Fill, WaitFlowers };

constexpr int kFlowerZ = 10;
constexpr float kFlowerEndScale = 0.5f;
// Longer than the flight of 0.15 seconds, so the third flower is in the bowl before the spoon's
// turn. A flower touched meanwhile finds no target left and counts as wrong.
constexpr float kSpoonDelay = 0.3f;

const FlowerJarRecipe kRecipe{
    .frame = {.armature = "secondary_mask",
              .firstMovement = TouchJar,
              .pausesWhileHidden = true,
              .closingTouchPlaysOn = true,
              .logsExitAs = "MakeMaskPerfumeLayer"},
    .pulse = {.scale = 1.1f, .seconds = 0.3f, .fadeSeconds = 1},
    .spoonMovement = WaitSpoon,
    .spoonMovements = {Stir, Fill, Accomplish},
    .stirSound = "sounds/0008/stir.mp3",
    .cue = {.movement = "usespoon_fill",
            .event = MovementEvent::Start,
            .delay = 0.35f,
            .sound = "sounds/0008/putin.mp3"},
    .finalMovement = "accomplish",
    .jarBone = "mask_jar",
};

}  // namespace

MakeMaskPerfumeLayer::MakeMaskPerfumeLayer() : FlowerJarPopup(kRecipe) {}

void MakeMaskPerfumeLayer::startGame() {
  mainArmature->playThen(TouchJar, [this] { mainArmature->play(WaitFlowers); });
}

bool MakeMaskPerfumeLayer::isWaitingForFlower() const {
  return mainArmature->movementIndex() == WaitFlowers;
}

void MakeMaskPerfumeLayer::playAddFlowerAnimation(int kind, const Bone& choice) {
  // Each flower stays in the bowl, so that it shows how many are in.
  Bone* inBowl = mainArmature->bone(formatText("bowl_flower_%d", addedFlowerCount));
  flyFlower(&choice, *contentNode, kFlowerZ, pointOnBone(choice), mainArmature->bone("bowl_1"),
            kFlowerEndScale, [inBowl, kind] {
              if (inBowl) inBowl->setDisplayIndex(kind);
            });
  if (addedFlowerCount < kFlowersAskedFor) return;
  QVActionManager::delayCallFunction(this, kSpoonDelay, [this] { mainArmature->play(WaitSpoon); });
}
