/*
 * Turns the finished picture of a mask into a placing game and back. initTools blanks the pictures
 * on the tray and at the marks; entering a mark's rect shows the picture there again, without
 * waiting for the drag to be released. A tool is finished when it has no rects left, and
 * finishedTools counts such tools until it matches the size of `tools`. The count goes up only
 * after the last ornament's pop, so completion waits for the animation.
 */
#include "Classes/levels/minigames/beauty/DecorateMaskLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kIdleMovement = 0;
constexpr int kOrnamentDisplay = 0;
constexpr int kOrnamentZ = 10;
constexpr int kEffectZ = 30;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 1.1f;

const ToolSlot kTools[] = {
    {.name = "diamond",
     .frame = "secondary_toolbar_diamond.png",
     .place = "secondary_toolbar_diamond",
     .target = "secondary_diamond"},
    {.name = "feather",
     .frame = "secondary_toolbar_feather.png",
     .place = "secondary_toolbar_feather",
     .target = "secondary_feather"},
    {.name = "gem",
     .frame = "secondary_toolbar_gem.png",
     .dragFrame = "secondary_gem_1.png",
     .place = "secondary_toolbar_gem",
     .target = "secondary_gem",
     .targetCount = 2},
};

}  // namespace

DecorateMaskLayer::DecorateMaskLayer()
    : MiniGamePopup({.armature = "secondary",
                     .firstMovement = kIdleMovement,
                     .inContentNode = false,
                     .takesTouchesWhenComplete = true,
                     .logsExitAs = "DecorateMaskLayer",
                     .logsDismissal = true,
                     .logsMovementOnShow = true}) {}

void DecorateMaskLayer::startGame() {
  mainArmature->play(kIdleMovement);
  initTools();
}

// The popup opens on the finished mask, from whose pictures the tools take their places and targets.
void DecorateMaskLayer::initTools() {
  addTools(kTools, {.z = kOrnamentZ, .growsIn = false});
  // Both loops have to follow addTools, since the second walks the target rects of the tools it
  // made.
  for (const ToolSlot& slot : kTools) takeAwayPicture(slot.place);
  for (const Ref<SpaTool>& tool : tools) {
    for (const auto& [target, rect] : tool->getBoneRects()) takeAwayPicture(target);
  }
}

void DecorateMaskLayer::takeAwayPicture(const std::string& boneName) {
  if (Bone* bone = mainArmature->bone(boneName)) bone->setDisplayIndex(Bone::kNoDisplay);
}

void DecorateMaskLayer::onToolDown(SpaTool& /*tool*/, Vec2 /*point*/) {
  audio().playEffect(kPickedSound);
}

void DecorateMaskLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  Bone& place = *mainArmature->bone(rectName);
  // The picture has to be back before popOrnament runs, because that copies whatever the bone
  // shows.
  place.setDisplayIndex(kOrnamentDisplay);
  QVActionManager::playToolDoneEffectAt(this, NodraHelper3::getNodeCenterWorld(&place), kEffectZ);
  tool.restoreTool(false);
  tool.removeBoneRect(rectName);
  // Decided now: the second gem may be set while the first still pops, and the two count as one tool.
  if (tool.getBoneRectCount() > 0) return popOrnament(place, {});

  // Disabled at once but hidden only after the pop. The callback holds `tool` by reference, so its
  // entry in `tools` must stay until then.
  tool.setEnable(false);
  popOrnament(place, [this, &tool] {
    tool.setVisible(false);
    setToolDone();
  });
}

// Pops a copy above the bone, 0.15 seconds up to 1.1 and 0.15 back, then calls `done`. Without a
// picture `done` runs at once, so a missing image can't keep the game from finishing.
void DecorateMaskLayer::popOrnament(const Bone& place, Callback<void()> done) {
  const Ref<Sprite> ornament = NodraHelper3::getNewDisplaySprite(&place);
  if (!ornament) {
    logProblem("The bone %s shows no picture", place.name().c_str());
    return done();
  }
  ornament->setPosition(toLocal(pointOnBone(place)));
  ornament->run(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1), call(std::move(done)),
                         removeSelf()));
  addChild(ornament, kOrnamentZ);
}

void DecorateMaskLayer::setToolDone() {
  // The gem fills two marks but adds one here, so with one tool for each slot the third call
  // completes the game.
  if (++finishedTools == tools.size()) gameComplete();
}
