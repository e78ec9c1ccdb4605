/*
 * Runs the present as a chain of movements on one rig, and the movement that is playing serves as
 * the state. Each lace that the scissors enter is cut by a second copy of the rig while the tool
 * itself is hidden. When no lace is left the rig plays `kWaitingForTap`, and only then does a tap
 * open the box; the end of the opening completes the game.
 */
#include "Classes/levels/minigames/beauty/ScissorLipStickBoxLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kArmature = "secondary_box";
constexpr const char* kWaitingForTap = "box_hinttouch";
constexpr int kLaceCount = 4;
constexpr int kCutLace = 1;
constexpr Vec2 kCutOffset{40, 0};  // puts the blades, not the screw, on the lace
constexpr int kEffectZ = 30;
constexpr int kCuttingZ = 100;

const ToolSlot kTools[] = {
    {.name = "scissor",
     .place = "tool_pos",
     .target = "lace",
     .targetCount = kLaceCount,
     .actsAt = {0.2f, 0.8f}},
};

}  // namespace

ScissorLipStickBoxLayer::ScissorLipStickBoxLayer()
    : MiniGamePopup({.armature = kArmature,
                     .firstMovement = "box_appear",
                     .takesTouchesWhenComplete = true,
                     .closingTouchPlaysOn = true,
                     .logsExitAs = "ScissorLipStickBoxLayer",
                     .logsMovementOnShow = true}) {}

void ScissorLipStickBoxLayer::startGame() {
  mainArmature->play("box_appear");
  initTool();
}

void ScissorLipStickBoxLayer::initTool() {
  addTools(kTools, {.z = 10, .growsIn = false});
  initArrowWithCount(kLaceCount);
}

void ScissorLipStickBoxLayer::onToolEnterRect(SpaTool& scissors, const std::string& rectName,
                                              Vec2 /*point*/) {
  logDebug("onToolEnterRect boneName: %s", rectName.c_str());
  Bone& lace = *mainArmature->bone(rectName);
  putBack(scissors);
  scissors.setVisible(false);
  // Taken away at once, so that this lace cannot start a second cut while the first still plays.
  scissors.removeBoneRect(rectName);

  const Ref<Armature> cutting = Armature::create(kArmature);
  cutting->setPosition(toLocal(NodraHelper3::getNodeCenterWorld(&lace) + kCutOffset));
  // The blades are captured by reference, since a Ref inside the armature's own callback would
  // make it own itself.
  cutting->playThen("scissor_use", [this, &scissors, &lace, &blades = *cutting] {
    onLaceCut(scissors, lace);
    blades.removeFromParent();
  });
  addChild(cutting, kCuttingZ);
}

void ScissorLipStickBoxLayer::onToolLeaveRect(SpaTool& /*scissors*/, const std::string& rectName,
                                              Vec2 /*point*/) {
  logDebug("onToolLeaveRect boneName: %s", rectName.c_str());
}

void ScissorLipStickBoxLayer::onLaceCut(SpaTool& scissors, Bone& lace) {
  audio().playEffect("sounds/public/scissor2.mp3");
  lace.setDisplayIndex(kCutLace);
  // After the first of four laces three targets remain and the scissors come back; after the
  // fourth there are none, and they stay hidden.
  if (scissors.getBoneRectCount() > 0) return scissors.setVisible(true);
  scissors.setEnable(false);
  mainArmature->play(kWaitingForTap);
}

bool ScissorLipStickBoxLayer::checkBoxTouch(Vec2 worldPoint) const {
  return mainArmature->movementName() == kWaitingForTap &&
         NodraHelper3::isPointInBone(mainArmature->bone("box"), worldPoint);
}

bool ScissorLipStickBoxLayer::onTouchBegan(const Touch& touch) {
  if (!checkBoxTouch(touch.location)) return false;
  audio().playEffect("sounds/0007/boxopen.mp3");
  // This replaces the waiting movement, so further taps fail checkBoxTouch() and the game
  // completes once.
  mainArmature->playThen("box_open", [this] { gameComplete(); });
  return false;
}

void ScissorLipStickBoxLayer::gameComplete() {
  mainArmature->play("lipstick_appear");
  QVActionManager::playToolDoneEffectAt(
      this, NodraHelper3::getNodeCenterWorld(mainArmature->bone("lipstick")), kEffectZ);
  audio().playEffect(kOneDoneSound);
  reportCompletion();
}
