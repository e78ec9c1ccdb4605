/*
 * Runs a repair in two stages: the broken parts are dragged off the main armature into a bin, and
 * then new ones are dragged from tools onto the same bones. The first stage lives in the touch
 * handlers, which share `touchedBone` and `dragSprite`; the second lives in the tool callbacks.
 * `trashCount` reaching 3 starts the second stage, and `placedCount` reaching 3 ends the game. The
 * order is mirrored: the lampshade comes off first and goes on last. While a broken part is in
 * hand, the popup refuses to close.
 */
#include "Classes/levels/minigames/repair/FixScannerLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kArmature = "secondary_barcodescanner";

// From the outside in.
const ToolSlot kParts[] = {
    {.name = "lampshade",
     .frame = "tool_lampshade.png",
     .place = "tool_lampshade",
     .target = "touchtarget_lampshade",
     .enabled = false},
    {.name = "bulb_left",
     .frame = "tool_bulb.png",
     .place = "tool_bulb_1",
     .target = "touchtarget_bulb_left",
     .enabled = false},
    {.name = "bulb_right",
     .frame = "tool_bulb.png",
     .place = "tool_bulb_2",
     .target = "touchtarget_bulb_right",
     .enabled = false},
};
constexpr int kPartCount = std::size(kParts);
// At first only the bulbs are on offer, so this many placed parts means that both bulbs are in.
constexpr int kBulbCount = 2;

constexpr int kLit = 1;  // a display of a bulb's light
constexpr Vec2 kRubbishOffset{80, 0};
constexpr int kEffectZ = 100;
constexpr int kAshbinZ = 200;
constexpr int kInHandZ = 1000;

}  // namespace

FixScannerLayer::FixScannerLayer()
    : MiniGamePopup({.armature = kArmature,
                     .firstMovement = "Default_hint",
                     .keepsPlaying = true,
                     .inContentNode = false,
                     .logsExitAs = "FixScannerLayer",
                     .logsMovementOnShow = true}) {}

void FixScannerLayer::initUI() {
  ashbinArmature = Armature::create(kArmature);
  ashbinArmature->playAndStop("ashbin_in");
  // The bin waits unseen at its entrance movement until `startGame` shows it and plays that
  // movement.
  ashbinArmature->setVisible(false);
  ashbinArmature->onMovementEvent = [this](Armature&, MovementEvent event, const std::string& movement) {
    onAshbinMovement(event, movement);
  };
  mainArmature->addChild(ashbinArmature, kAshbinZ);
  addChild(hintLayer, kEffectZ);
}

void FixScannerLayer::startGame() {
  initArrowWithCount(1);
  // Each slot starts disabled, so no new part can be picked up until `offerTool` enables it.
  addTools(kParts);
  ashbinArmature->setVisible(true);
  ashbinArmature->play("ashbin_in");
}

// ---- Out with the broken parts

bool FixScannerLayer::onTouchBegan(const Touch& touch) {
  if (!checkTargetTouch(touch.location)) return false;
  audio().playEffect(kPickedSound);
  return true;
}

// Tries the parts from the shade inwards and takes the first broken one under the finger. While
// the shade is still in place, the loop stops right after it, so a touch on a bulb is refused.
// Once the shade's bone shows `kEmpty`, the `continue` skips it and the bulbs are reached.
bool FixScannerLayer::checkTargetTouch(Vec2 worldPoint) {
  for (const ToolSlot& part : kParts) {
    Bone* bone = mainArmature->bone(part.target);
    if (!bone || bone->displayIndex() != kBroken) continue;
    if (NodraHelper3::isPointInBone(bone, worldPoint)) {
      touchedBone = bone;
      dragSprite = NodraHelper3::getNewDisplaySprite(bone);
      dragSprite->setPosition(toLocal(pointOnBone(*bone)));
      addChild(dragSprite, kInHandZ);
      // The sprite is made before this, while the bone still shows the broken part.
      bone->setDisplayIndex(kEmpty);
      return true;
    }
    // It keeps the bulbs out of reach.
    if (part.name == "lampshade") break;
  }
  return false;
}

// The part goes into the bin during the drag, as soon as the finger is over it, with no release
// needed. `dragSprite` is null from then on, so the rest of the same touch does nothing here or in
// `onTouchEnded`.
void FixScannerLayer::onTouchMoved(const Touch& touch) {
  if (!dragSprite) return;
  dragSprite->setPosition(dragSprite->position() + touch.delta());
  if (!NodraHelper3::isPointInArmature(ashbinArmature.get(), touch.location)) return;
  // This must come before the restore, which drops `dragSprite`, because the animation still reads
  // the frame of that sprite.
  playTrushAnimation();
  restoreTouchTargetWithState(kEmpty);
}

void FixScannerLayer::onTouchEnded(const Touch& /*touch*/) {
  if (dragSprite) restoreTouchTargetWithState(kBroken);
}

// Ends a drag in one of two ways: `kEmpty` leaves the part thrown away, `kBroken` puts it back on
// its bone. It needs a drag in progress, and both callers check `dragSprite` for that first.
void FixScannerLayer::restoreTouchTargetWithState(Look look) {
  touchedBone->setDisplayIndex(look);
  std::exchange(dragSprite, nullptr)->removeFromParent();
}

void FixScannerLayer::playTrushAnimation() {
  // The third part opens the second stage at once, without waiting for the bin to finish its
  // movement.
  if (++trashCount == kPartCount) {
    mainArmature->play("Default");
    offerTool("bulb_left");
    offerTool("bulb_right");
  }
  ashbinArmature->play("ashbin_action");
  if (Bone* item = ashbinArmature->findBone("ashbin_item")) {
    // The bin's item borrows the frame of the part in hand, so one movement serves the shade and
    // the bulbs alike.
    const Ref<Sprite> rubbish = Sprite::createWithFrame(dragSprite->frame());
    rubbish->setPosition(kRubbishOffset);
    item->setDisplay(kBroken, rubbish);
    item->setDisplayIndex(kBroken);
  }
}

// Drives the bin from one movement to the next: in, then the hint while it waits, then an action
// for each part. When an action completes with all three parts thrown away, the bin leaves.
void FixScannerLayer::onAshbinMovement(MovementEvent event, const std::string& movement) {
  if (event == MovementEvent::Start) {
    if (movement == "ashbin_action") audio().playEffect("sounds/0008/trash_open.mp3");
    if (movement == "ashbin_out") audio().playEffect("sounds/0008/trash_leave_room.mp3");
  }
  if (event != MovementEvent::Complete) return;

  if (movement == "ashbin_in") {
    ashbinArmature->play("ashbin_hint");
  } else if (movement == "ashbin_action") {
    audio().playEffect("sounds/0008/trash_close.mp3");
    if (trashCount == kPartCount) ashbinArmature->play("ashbin_out");
  }
}

// ---- In with the new

void FixScannerLayer::offerTool(std::string_view name) const {
  SpaTool& tool = toolNamed(name);
  tool.setEnable(true);
  QVActionManager::scaleUpAndDownNode(&tool, 8);
}

void FixScannerLayer::onToolDown(SpaTool& tool, Vec2 /*point*/) {
  showArrows(tool, ashbinArmature.get());
  audio().playEffect(kPickedSound);
}

void FixScannerLayer::onToolUp(SpaTool& tool, Vec2 point) {
  MiniGamePopup::onToolUp(tool, point);
  audio().playEffect("sounds/0007/getinbox.mp3");
}

void FixScannerLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  resetArrows();
  tool.restoreTool(true);
  tool.setEnable(false);
  tool.setVisible(false);
  // Without its rect the tool has no target left here, as the part is now in its place.
  tool.removeBoneRect(rectName);

  Bone& part = *mainArmature->bone(rectName);
  part.setDisplayIndex(kNew);
  QVActionManager::playToolDoneEffectAt(this, pointOnBone(part), kEffectZ);
  // The tool "bulb_left" looks for the bone "bulb_left_light". A part without such a bone is
  // simply not lit.
  if (Bone* light = mainArmature->findBone(tool.name() + "_light")) light->setDisplayIndex(kLit);

  // The first bulb makes the count 1 and nothing follows. The second makes it 2 and offers the
  // lampshade, then returns. The lampshade makes it 3, gets past the return and ends the game.
  if (++placedCount == kBulbCount) offerTool("lampshade");
  if (placedCount < kPartCount) return;
  setTouchEnable(false);
  onGameCompleteAnimation();
}

// ---- Turning a bulb

void FixScannerLayer::setHintRotateGuesture(bool show, bool revise, Vec2 worldPoint) {
  if (!show) return hintLayer->hideHint();
  hintLayer->showHint(worldPoint, revise ? SwipePrompt::Turn::Anticlockwise : SwipePrompt::Turn::Clockwise);
}

void FixScannerLayer::startCheckGuesture() {
  // This call leaves the armature as it is. The movement goes on only from the callback, once the
  // swipe has come.
  hintLayer->await([this] {
    audio().playEffect("sounds/0007/bulb.mp3");
    mainArmature->resumeAnimation();
  });
}
