/*
 * Adds a gluing stage to the reassembly of the pane. Once the parts are in place the glue tool is
 * created; moving it inside a spot raises that spot's opacity, and a finished spot gives up its
 * rectangle. When no rectangle is left, the crack and the spots fade together and the popup
 * completes. The tool handlers serve both stages, so they tell the glue from the parts by its
 * name.
 */
#include "Classes/levels/minigames/repair/FixGlassesLayer.h"

#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr Reassembly kPane{.partCount = 4,
                           .snapDistance = 50,
                           .looseLook = 1,
                           .draggedAsPlaced = true,
                           .partsZ = 10,
                           .placedMovement = 2,
                           .missedMovement = 3,
                           .breakUpSound = "sounds/0007/disperse.mp3"};

constexpr int kSpotCount = 7;
const ToolSlot kGlue[] = {
    {.name = "glue",
     .place = "tool_glue_normal",
     .target = "glass_gum",
     .targetCount = kSpotCount,
     .actsAt = {0, 0}},
};

constexpr int kMarkedCrackLook = 1;
constexpr float kRubStep = 10;
constexpr float kDryStep = 15;

bool isGlue(const SpaTool& tool) {
  return tool.name() == kGlue[0].name;
}

}  // namespace

FixGlassesLayer::FixGlassesLayer()
    : ReassemblyPopup({.armature = "SecondaryMenu_1",
                       .firstMovement = kBreakUp,
                       .logsExitAs = "FixGlassesLayer",
                       .logsDismissal = true},
                      kPane) {}

void FixGlassesLayer::onAllPartsPlaced() {
  if (Bone* crack = mainArmature->bone("glass_crack")) crack->setDisplayIndex(kMarkedCrackLook);
  initGlue();
}

// ---- The glue

void FixGlassesLayer::initGlue() {
  addTools(kGlue, {.z = kPane.partsZ});
  // This has to follow addTools, which makes the tool looked up here.
  toolNamed("glue").onToolTouchDisabled = {};
}

void FixGlassesLayer::onToolDown(SpaTool& tool, Vec2 point) {
  ReassemblyPopup::onToolDown(tool, point);
  if (isGlue(tool)) showArrows(tool, mainArmature.get());
}

void FixGlassesLayer::onToolUp(SpaTool& tool, Vec2 point) {
  // The glue skips the base class's handling of a release, which is left to the parts.
  isGlue(tool) ? resetArrows() : ReassemblyPopup::onToolUp(tool, point);
}

void FixGlassesLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) {
  ReassemblyPopup::onToolEnterRect(tool, rectName, point);
  if (!isGlue(tool)) return;
  tool.playUseArmatureWorkAnimation();
  audio().playEffect("sounds/0008/glue.mp3");
}

void FixGlassesLayer::onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  if (!isGlue(tool)) return;
  Bone* spot = mainArmature->bone(rectName);
  // Each move adds kRubStep, and nothing more happens until the spot is fully opaque.
  if (fadeBone(spot, kRubStep, false) < kOpaque) return;
  invisibleArrow(rectName);
  tool.removeBoneRect(rectName);
  QVActionManager::playToolDoneEffectAt(this, spot->toWorld({}), kSparkleZ);
  // The rectangles left are the spots still to do, so the seventh finished spot ends the gluing.
  if (tool.getBoneRectCount() > 0) return;
  tool.restoreTool(false);
  tool.setEnable(false);
  onAllGlueWorkDone();
}

void FixGlassesLayer::onAllGlueWorkDone() {
  Bone* crack = mainArmature->bone("glass_crack");
  const auto dried = [this, crack] {
    QVActionManager::playToolDoneEffectAt(this, crack->toWorld({}), kSparkleZ);
    gameComplete();
  };
  // Only the crack's fade carries the callback, so the eight parallel fades complete the popup
  // once.
  fadeBoneAuto(crack, kDryStep, dried, true);
  for (int number = 1; number <= kSpotCount; ++number) {
    fadeBoneAuto(mainArmature->bone(formatText("glass_gum_%d", number)), kDryStep, {}, true);
  }
}

void FixGlassesLayer::gameComplete() {
  audio().playEffect("sounds/voice/Voice_2_5.mp3");
  reportCompletion();
}
