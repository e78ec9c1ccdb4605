/*
 * Fades a tangle of hair away under a dragged comb. startGame puts the comb in its place, and from
 * then on the tool callbacks drive the game. onToolMoveInRect does the real work: it takes opacity
 * off the bone that the touched rect is named after, and when none is left it retires the comb,
 * plays the done effect and ends in gameComplete.
 */
#include "Classes/levels/minigames/beauty/CombHairLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kCombZ = 20;
constexpr int kEffectZ = 100;
// Measured in points of opacity, so it equals moves only while onToolMoveInRect fades by 1 a move.
constexpr int kMovesBetweenBursts = 40;

const ToolSlot kTools[] = {
    {.name = "comb",
     .place = "tool_pos",
     .target = "comb_hair_1",
     .rubSound = "sounds/public/hairbrush.mp3",
     .rubInterval = 0.25f},
};

}  // namespace

CombHairLayer::CombHairLayer()
    : MiniGamePopup({.armature = "secondary_comb",
                     .firstMovement = 0,
                     .takesTouchesWhenComplete = true,
                     .logsExitAs = "CombHairLayer",
                     .logsMovementOnShow = true}) {}

void CombHairLayer::startGame() {
  addTools(kTools, {.z = kCombZ, .growsIn = false});
}

void CombHairLayer::onToolDown(SpaTool& /*tool*/, Vec2 /*point*/) {
  audio().playEffect(kPickedSound);
}

void CombHairLayer::onToolEnterRect(SpaTool& /*tool*/, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect boneName: %s", rectName.c_str());
}

void CombHairLayer::onToolLeaveRect(SpaTool& /*tool*/, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolLeaveRect boneName: %s", rectName.c_str());
}

void CombHairLayer::onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) {
  Bone* tangle = mainArmature->bone(rectName);
  const int opacity = fadeBone(tangle, 1, true);
  // Bursts come at exact multiples, such as 80 and 40. 0 is one too, so the finishing move gets
  // its burst before the comb is put away.
  if (opacity % kMovesBetweenBursts == 0)
    QVActionManager::addBurst(*this, "particles/hair.plist", point, kEffectZ);
  if (opacity > 0) return;

  tool.removeBoneRect(rectName);
  tool.restoreTool(false);
  tool.setVisible(false);
  playToolDoneEffectAt(NodraHelper3::getNodeCenterWorld(tangle));
  gameComplete();
}

void CombHairLayer::playToolDoneEffectAt(Vec2 worldPoint) {
  QVActionManager::playToolDoneEffectAt(this, worldPoint, kEffectZ);
}

void CombHairLayer::gameComplete() {
  audio().playEffect(kOneDoneSound);
  reportCompletion();
}
