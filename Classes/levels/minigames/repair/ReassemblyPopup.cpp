/*
 * Breaks an armature up and turns its pieces into tools, each tied to one place bone. Control runs
 * from `startGame` through the break-up movement to `onBrokenUp`, which makes the tools. From then
 * on each release is judged in `onToolUp`, which snaps the part in or plays the missed movement.
 * Snapped parts are counted, and the last one calls the subclass's `onAllPartsPlaced`. What
 * differs between games is read from `job`.
 */
#include "Classes/levels/minigames/repair/ReassemblyPopup.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kTakenLook = 0;
constexpr int kPlacedLook = 1;

}  // namespace

ReassemblyPopup::ReassemblyPopup(PopupOptions options, Reassembly job)
    : MiniGamePopup(std::move(options)), job(job) {}

void ReassemblyPopup::startGame() {
  if (job.breakUpSound) audio().playEffect(job.breakUpSound);
  mainArmature->onFrameEvent = [](Bone&, const std::string& event) {
    if (event == "effect") audio().playEffect("sounds/level1/tray_out.mp3");
  };
  mainArmature->playThen(kBreakUp, [this] { onBrokenUp(); });
}

void ReassemblyPopup::onBrokenUp() {
  mainArmature->playAndStop(job.placedMovement);
  initTool();
  setLooks("part", kTakenLook);
}

// Pairs each part bone with the place bone of the same number. The tool is named after the place,
// not the part: with the default prefix, "part_2" becomes the tool "target_2". `onToolUp` relies
// on that name to find the place again.
void ReassemblyPopup::initTool() {
  std::vector<ToolSlot> slots;
  for (int number = 1; number <= job.partCount; ++number) {
    const Bone* part = mainArmature->bone(formatText("part_%d", number));
    const Bone* place = mainArmature->bone(formatText("%s_%d", job.places, number));
    // A number that lacks either bone gives no tool, and the others are still made.
    if (!part || !place) continue;
    const std::string frame = part->displayFrameName(job.looseLook);
    if (frame.empty()) {
      logAssert("_tool is nullptr!");
      continue;
    }
    slots.push_back({.name = place->name(),
                     .frame = frame,
                     .dragFrame = job.draggedAsPlaced ? place->displayFrameName(kPlacedLook) : frame,
                     .place = part->name(),
                     .target = place->name()});
  }
  addTools(slots, {.z = job.partsZ, .stagger = kPartStagger, .firstDelay = kPartStagger});
  for (const Ref<SpaTool>& tool : tools) tool->getNormalHolder().setScale(job.restingScale);
}

// ---- Placing the parts. No arrow gives a place away, and only the release decides.

void ReassemblyPopup::onToolDown(SpaTool& /*tool*/, Vec2 /*point*/) {
  audio().playEffect(kPickedSound);
}

void ReassemblyPopup::onToolEnterRect(SpaTool& /*tool*/, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect boneName: %s", rectName.c_str());
}

void ReassemblyPopup::onToolUp(SpaTool& tool, Vec2 /*point*/) {
  Bone& place = *mainArmature->bone(tool.name());
  const float away = distance(pointOf(place), NodraHelper3::getNodeCenterWorld(&tool.getUseHolder()));
  logDebug("distance: %.f", away);
  away < job.snapDistance ? snapIn(tool, place) : mainArmature->play(job.missedMovement);
}

// The distance is measured to this point and the sparkle appears at it, so the two agree whichever
// way a game aims.
Vec2 ReassemblyPopup::pointOf(const Bone& place) const {
  return job.aimsAtPivot ? place.toWorld({}) : pointOnBone(place);
}

void ReassemblyPopup::snapIn(SpaTool& part, Bone& place) {
  audio().playEffect(kPickedSound);
  QVActionManager::playToolDoneEffectAt(this, pointOf(place), kSparkleZ);
  place.setDisplayIndex(kPlacedLook);
  part.removeBoneRect(place.name());
  part.restoreTool(false);
  part.setEnable(false);
  part.setVisible(false);
  // This comes before `setToolDone`, because the last part makes `onAllPartsPlaced` start a
  // movement of its own, which this one would otherwise replace.
  mainArmature->play(job.placedMovement);
  setToolDone();
}

void ReassemblyPopup::setToolDone() {
  // Counted against the tools that were made, not `job.partCount`. If one of five numbers gave no
  // tool, the fourth placed part ends the game.
  if (++placedCount == std::ssize(tools)) onAllPartsPlaced();
}

void ReassemblyPopup::setLooks(const char* prefix, int display) {
  for (int number = 1; number <= job.partCount; ++number) {
    if (Bone* bone = mainArmature->findBone(formatText("%s_%d", prefix, number)))
      bone->setDisplayIndex(display);
  }
}
