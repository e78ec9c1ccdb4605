/*
 * Passes each spot from the sprayer to the towel by handing over its target. Entering a spot takes
 * the target from the sprayer and starts the film's fade, and the end of the spray's animation
 * gives the same target to the towel. Rubbing then wears film and dirt down together, and the last
 * spot cleaned calls onAllSpotsWiped().
 */
#include "Classes/levels/minigames/cleaning/SprayAndWipePopup.h"

#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kSprayerZ = 50;
constexpr int kSparkleZ = 100;
constexpr float kRubStep = 4;

}  // namespace

SprayAndWipePopup::SprayAndWipePopup(PopupOptions options, std::span<const ToolSlot> slots, Spots spots)
    : MiniGamePopup(std::move(options)), slots(slots), spots(std::move(spots)) {}

void SprayAndWipePopup::startGame() {
  initArrowWithCount(spotCount());
  addTools(slots);
}

void SprayAndWipePopup::onToolDown(SpaTool& tool, Vec2 point) {
  MiniGamePopup::onToolDown(tool, point);
  if (&tool == &towel()) tool.playUseArmatureWorkAnimation();
}

// ---- Spraying

void SprayAndWipePopup::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  logDebug("EnterRect: %s", tool.name().c_str());
  if (&tool != &sprayer()) return;
  fadeBoneAuto(mainArmature->bone(spots.filmPrefix + rectName), kSprayFadeStep, {}, false);
  sprayAt(tool, rectName, spots.sprayOffset, kSprayerZ, [this, rectName] {
    // Only now, so that the towel cannot wipe a spot that is still being sprayed.
    towel().addBoneRect(*mainArmature, rectName);
    onSpotSprayed();
  });
}

void SprayAndWipePopup::sprayAt(SpaTool& tool, const std::string& rectName, Vec2 offset, int z,
                                Callback<void()> done) {
  audio().playEffect("sounds/0007/spray.mp3");
  // Removed before the animation starts, so that the same spot cannot be sprayed twice.
  tool.removeBoneRect(rectName);
  putBack(tool);

  const Ref<Armature> atWork = Armature::create(mainArmature->name());
  atWork->play(tool.name() + "_use");
  atWork->setPosition(toLocal(pointOnBone(*mainArmature->bone(rectName))) + offset);
  atWork->whenComplete([worker = atWork.get(), done = std::move(done)] {
    worker->removeFromParent();
    done();
  });
  addChild(atWork, z);
}

void SprayAndWipePopup::onSpotSprayed() {
  if (sprayer().getBoneRectCount() == 0) sprayer().setEnable(false);
}

// ---- Wiping

void SprayAndWipePopup::onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  if (&tool != &towel()) return;
  const int film = fadeBone(mainArmature->bone(spots.filmPrefix + rectName), kRubStep, true);
  const int dirt = fadeBone(mainArmature->bone(spots.dirtPrefix + rectName), kRubStep, true);
  // The target bone decides, whichever of the two it is: with an empty film prefix that is the
  // film, otherwise the dirt.
  if ((spots.filmPrefix.empty() ? film : dirt) > 0) return;

  invisibleArrow(rectName);
  QVActionManager::playToolDoneEffectAt(this, pointOnBone(*mainArmature->bone(rectName)), kSparkleZ);
  // Without its target the spot gets no more rubs, so it is counted once.
  tool.removeBoneRect(rectName);
  if (++cleanedCount == spotCount()) onAllSpotsWiped();
}
