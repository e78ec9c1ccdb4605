/*
 * Sets up the base class's break-up and reassembly for a table of four parts; when the last is in
 * place it plays the tea movement, sparkles over the service and reports completion.
 */
#include "Classes/levels/minigames/repair/FixTeaTableLayer.h"

#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kLooseLook = 1;
// Loose parts show display 1, but in the hand they already look as they will when fitted. A part
// let go 49 units from its place snaps in; at 50 it does not.
constexpr Reassembly kTeaTable{.partCount = 4,
                               .snapDistance = 50,
                               .looseLook = kLooseLook,
                               .draggedAsPlaced = true,
                               .partsZ = 10,
                               .breakUpSound = "sounds/0007/disperse.mp3"};
constexpr int kServeTea = 5;

}  // namespace

FixTeaTableLayer::FixTeaTableLayer()
    : ReassemblyPopup({.armature = "SecondaryMenu3",
                       .firstMovement = kBreakUp,
                       .logsExitAs = "FixTeaTableLayer",
                       .logsDismissal = true},
                      kTeaTable) {}

void FixTeaTableLayer::onAllPartsPlaced() {
  mainArmature->playThen(kServeTea, [this] {
    // Only the sparkle depends on this bone. Completion is reported either way.
    if (const Bone* service = mainArmature->bone("service")) {
      QVActionManager::playToolDoneEffectAt(this, pointOnBone(*service), kSparkleZ);
    }
    gameComplete();
  });
}

void FixTeaTableLayer::gameComplete() {
  audio().playEffect("sounds/voice/Voice_2_5.mp3");
  reportCompletion();
}
