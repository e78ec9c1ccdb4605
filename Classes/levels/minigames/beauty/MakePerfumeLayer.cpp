/*
 * Fits the flower game to the perfume, where the armature has a movement of its own for each added
 * flower. Picking is allowed while the armature stands still, so a flower's movement holds off the
 * next pick until it has ended. After the third one the armature goes on to WaitSpoon.
 */
#include "Classes/levels/minigames/beauty/MakePerfumeLayer.h"

#include "Classes/utils/NodraHelper3.h"

namespace {

enum Movement { WaitFlowers = 2, WaitSpoon = 5, DipSpoon, Stir, OpenBottle, Pour, Finish };

constexpr int kFlowerZ = 100;

const FlowerJarRecipe kRecipe{
    .frame = {.armature = "secondary_perfume",
              .firstMovement = WaitFlowers,
              .armatureZ = 10,
              .pausesWhileHidden = true,
              .takesTouchesWhenComplete = true,
              .closingTouchPlaysOn = true,
              .logsExitAs = "MakePerfumeLayer"},
    .pulse = {.scale = 1.2f, .seconds = 0.15f},
    .spoonMovement = WaitSpoon,
    .spoonMovements = {DipSpoon, Stir, OpenBottle, Pour, Finish},
    .cue = {.movement = "openperfume",
            .event = MovementEvent::Complete,
            .delay = 0.15f,
            .sound = "sounds/public/pouring.mp3"},
    .finalMovement = "finishperfume",
    .jarBone = "perfume_1",
};

}  // namespace

MakePerfumeLayer::MakePerfumeLayer() : FlowerJarPopup(kRecipe) {}

bool MakePerfumeLayer::isWaitingForFlower() const {
  return !mainArmature->isPlaying();
}

void MakePerfumeLayer::playAddFlowerAnimation(int kind, const Bone& choice) {
  Bone* inJar = mainArmature->bone(formatText("add_flower_%d", addedFlowerCount));
  // Set before the flight, because the flying copy is taken from this bone and not from the
  // choice.
  if (inJar) inJar->setDisplayIndex(kind);
  mainArmature->play(formatText("addflower_%d", addedFlowerCount));
  flyFlower(inJar, *this, kFlowerZ, NodraHelper3::getNodeCenterWorld(&choice), mainArmature->bone("jar_1"),
            1);
  // Has to follow the play call above, as it waits for the end of the movement started there.
  if (addedFlowerCount == kFlowersAskedFor)
    mainArmature->whenComplete([this] { mainArmature->play(WaitSpoon); });
}
