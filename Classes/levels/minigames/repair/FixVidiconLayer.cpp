/*
 * Wraps the base class's reassembly in the opening and closing of a cover. After the break-up the
 * cover is shut and the tools are disabled; a touch on the cover opens it and enables them. Once
 * the parts are in, `StartsUp` leads to `AwaitsCover`, where the next touch lifts the cover and
 * its release ends the game. The armature's current movement is the state that tells
 * `onTouchBegan` which touch this is.
 */
#include "Classes/levels/minigames/repair/FixVidiconLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

enum Movement { CoverOpens = 2, CoverShut = 5, StartsUp = 6, CoverSnapsBack = 7, AwaitsCover = 8 };

constexpr Reassembly kCamera{.partCount = 5, .snapDistance = 40, .aimsAtPivot = true, .partsZ = 1000};
constexpr int kEmptyPlaceLook = 0;
constexpr int kFittedCoverLook = 1;
constexpr int kCoverZ = 100;

}  // namespace

FixVidiconLayer::FixVidiconLayer()
    : ReassemblyPopup({.armature = "SecondaryMenuVidicon",
                       .firstMovement = kBreakUp,
                       .inContentNode = false,
                       .logsExitAs = "FixVidiconLayer",
                       .logsDismissal = true},
                      kCamera) {}

void FixVidiconLayer::initUI() {
  cover = mainArmature->bone("vidicon_cover");
}

// ---- The parts

void FixVidiconLayer::onBrokenUp() {
  mainArmature->play(CoverShut);
  initTool();
  // Unlike the base version, this empties the places and leaves the displays of the part bones
  // alone.
  setLooks("target", kEmptyPlaceLook);
  float wait = 0;
  for (const Ref<SpaTool>& part : tools) {
    part->setEnable(false);
    // `wait` grows before it is used, so the sounds come at 0.1, 0.2, 0.3 seconds and so on, the
    // same delay and stagger that `initTool` gives the tools.
    QVActionManager::delayPlaySoundEffect(this, kToolFlySound, wait += kPartStagger);
  }
}

void FixVidiconLayer::onToolUp(SpaTool& tool, Vec2 point) {
  // When the popup is not open the release is dropped: the part does not snap in, and no missed
  // movement plays.
  if (isOpen()) ReassemblyPopup::onToolUp(tool, point);
}

void FixVidiconLayer::onAllPartsPlaced() {
  mainArmature->playThen(StartsUp, [this] { mainArmature->play(AwaitsCover); });
}

// ---- The cover

bool FixVidiconLayer::checkBoxCoverTouch(Vec2 worldPoint) const {
  return NodraHelper3::isPointInBone(cover, worldPoint);
}

bool FixVidiconLayer::onTouchBegan(const Touch& touch) {
  if (!checkBoxCoverTouch(touch.location)) return false;
  if (mainArmature->movementIndex() == CoverShut) openCover();
  // After `openCover` the movement is not `AwaitsCover`, so the touch that opens the cover returns
  // false and starts no drag.
  return mainArmature->movementIndex() == AwaitsCover && liftCover();
}

void FixVidiconLayer::openCover() {
  mainArmature->play(CoverOpens);
  audio().playEffect(kPickedSound);
  for (const Ref<SpaTool>& part : tools) part->setEnable(true);
}

bool FixVidiconLayer::liftCover() {
  dragSprite = NodraHelper3::getNewDisplaySprite(cover);
  if (!dragSprite) return false;
  audio().playEffect(kPickedSound);
  dragSprite->setPosition(toLocal(cover->toWorld({})));
  addChild(dragSprite, kCoverZ);
  // The dragged sprite stands in for the cover, so the bone shows nothing until the release.
  cover->setDisplayIndex(Bone::kNoDisplay);
  return true;
}

void FixVidiconLayer::onTouchMoved(const Touch& touch) {
  dragSprite->setPosition(dragSprite->position() + touch.delta());
}

// Where the cover is let go does not matter: it always goes back on. Playing `CoverSnapsBack` also
// leaves `AwaitsCover`, so the cover cannot be lifted a second time.
void FixVidiconLayer::onTouchEnded(const Touch& /*touch*/) {
  std::exchange(dragSprite, nullptr)->removeFromParent();
  cover->setDisplayIndex(kFittedCoverLook);
  mainArmature->playThen(CoverSnapsBack, [this] {
    QVActionManager::playToolDoneEffectAt(this, pointOnBone(*cover), kCoverZ);
    reportCompletion();
  });
}
