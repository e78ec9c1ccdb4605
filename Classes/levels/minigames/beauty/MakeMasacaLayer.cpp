/*
 * Supplies the mascara's own part of a reassembly game: its measures, what happens once it has
 * broken up, and what follows when its parts are placed. The base class calls onBrokenUp and later
 * onAllPartsPlaced. The latter readies the brush movement for a swipe, and the end of that
 * movement leads to gameComplete.
 */
#include "Classes/levels/minigames/beauty/MakeMasacaLayer.h"

#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"

namespace {

// After the break-up, which every such armature has first.
enum Movement { kRest = 2, kWrongDrop, kBrush };
// Used by the recipe and by onBrokenUp, so the places emptied are the ones the parts go to.
constexpr const char* kPlaces = "masacar";
constexpr int kEmptyPlaceLook = 0;

constexpr Reassembly kMascara{.partCount = 4,
                              .snapDistance = 40,
                              .aimsAtPivot = true,
                              .partsZ = 10,
                              .placedMovement = kRest,
                              .missedMovement = kWrongDrop,
                              .breakUpSound = "sounds/0007/disperse.mp3",
                              .places = kPlaces,
                              .restingScale = 0.8f};

}  // namespace

MakeMasacaLayer::MakeMasacaLayer()
    : ReassemblyPopup({.armature = "secondary_masca",
                       .firstMovement = kBreakUp,
                       .logsExitAs = "MakeMasacaLayer",
                       .logsDismissal = true},
                      kMascara) {}

// The parts stay on the armature; their places are emptied before the tools take their measure.
void MakeMasacaLayer::onBrokenUp() {
  mainArmature->playAndStop(kRest);
  setLooks(kPlaces, kEmptyPlaceLook);
  initTool();
}

void MakeMasacaLayer::onAllPartsPlaced() {
  startGestureRecognize();
  // Started and paused at once: the movement is held at its beginning with gameComplete already
  // attached. The pause must come second, as it acts on the movement just started.
  mainArmature->playThen(kBrush, [this] { gameComplete(); });
  mainArmature->pauseAnimation();
  hintRotate(true);
}

void MakeMasacaLayer::gameComplete() {
  QVActionManager::playToolDoneEffectAt(this, NodraHelper3::getNodeCenterWorld(mainArmature->bone("BG")),
                                        kSparkleZ);
  reportCompletion();
}
