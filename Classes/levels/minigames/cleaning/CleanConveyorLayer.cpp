#include "Classes/levels/minigames/cleaning/CleanConveyorLayer.h"

#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kArmature = "secondary_detergent";
constexpr const char* kDetergent = "tool_detergent";
constexpr const char* kTowel = "tool_towel";

constexpr int kSpotCount = 5;
constexpr float kWettingStep = 40;  // of opacity
constexpr float kRubbingStep = 4;
constexpr Vec2 kSprayOffset{50, -30};
constexpr int kSprayZ = 50;
constexpr int kEffectZ = 100;

const ToolSlot kTools[] = {
    {.name = kDetergent, .place = "tool_pos_1", .target = "blot", .targetCount = kSpotCount},
    {.name = kTowel, .place = "tool_pos_2", .byOverlap = true, .rubSound = "sounds/level1/towel.mp3"},
};

}  // namespace

CleanConveyorLayer::CleanConveyorLayer() : MiniGamePopup({.armature = kArmature, .inContentNode = false}) {}

void CleanConveyorLayer::startGame() {
  initArrowWithCount(kSpotCount);
  addTools(kTools);
}

void CleanConveyorLayer::onToolDown(SpaTool& tool, Vec2 point) {
  MiniGamePopup::onToolDown(tool, point);
  if (tool.name() == kTowel) tool.playUseArmatureWorkAnimation();
}

// ---- Spraying

void CleanConveyorLayer::onToolEnterRect(SpaTool& tool, const std::string& spot, Vec2 /*point*/) {
  logDebug("EnterRect: %s", tool.name().c_str());
  if (tool.name() != kDetergent) return;
  spray(spot);
  tool.removeBoneRect(spot);
  putBack(tool);
}

void CleanConveyorLayer::spray(const std::string& spot) {
  audio().playEffect("sounds/0007/spray.mp3");
  fadeBoneAuto(mainArmature->bone("water_" + spot), kWettingStep, {}, /*fadeOut=*/false);

  const Ref<Armature> bottle = Armature::create(kArmature);
  bottle->play("tool_detergent_use");
  bottle->setPosition(toLocal(pointOnBone(*mainArmature->bone(spot))) + kSprayOffset);
  bottle->onMovementEvent = [this, spot](Armature& self, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Complete) return;
    handOverToTowel(spot);
    self.removeFromParent();
  };
  addChild(bottle, kSprayZ);
}

void CleanConveyorLayer::handOverToTowel(const std::string& spot) {
  toolNamed(kTowel).addBoneRect(*mainArmature, spot);
  if (SpaTool& detergent = toolNamed(kDetergent); detergent.getBoneRectCount() == 0) detergent.setEnable(false);
}

// ---- Rubbing

void CleanConveyorLayer::onToolMoveInRect(SpaTool& tool, const std::string& spot, Vec2 /*point*/) {
  if (tool.name() != kTowel) return;
  Bone* dirt = mainArmature->bone(spot);
  fadeBone(mainArmature->bone("water_" + spot), kRubbingStep, /*fadeOut=*/true);
  if (fadeBone(dirt, kRubbingStep, /*fadeOut=*/true) > 0) return;

  invisibleArrow(spot);
  QVActionManager::playToolDoneEffectAt(this, pointOnBone(*dirt), kEffectZ);
  tool.removeBoneRect(spot);
  if (++cleanedCount < kSpotCount) return;
  tool.restoreTool(false);
  gameComplete();
}

void CleanConveyorLayer::gameComplete() {
  playCompletionEffect();
  audio().playEffect("sounds/voice/Its_very_clean_now.mp3");
  reportCompletion();
}
