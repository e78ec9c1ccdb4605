/*
 * Leads the lamp through a fixed chain in which the end of one movement opens the next step.
 * Swipes resume RotateBad until it ends and frees the good bulb; dropping that on the socket
 * starts RotateGood, whose end brings the bin. The old bulb's drop there plays Trash, then the
 * remote appears, and pressing its button plays Work, which completes the popup. One tool serves
 * as both bulbs, and the bin is a second copy of the lamp's armature with its own movement
 * handler.
 */
#include "Classes/levels/minigames/repair/FixLampLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/MovementEnd.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kLamp = "SecondaryMenuBulb";
constexpr const char* kSocket = "bulb_good";
constexpr const char* kBin = "trash";

// Disabled until the broken bulb has been turned out, because the socket is still taken.
const ToolSlot kBulb{.name = "bulb", .frame = "bulb1_good.png", .target = kSocket, .enabled = false};

constexpr int kEffectZ = 30;
constexpr int kBinZ = 200;
constexpr int kBulbZ = 1000;
constexpr float kLightSoundDelay = 1;

}  // namespace

FixLampLayer::FixLampLayer()
    : MiniGamePopup({.armature = kLamp,
                     .firstMovement = "RotateBad",
                     .keepsPlaying = true,
                     .inContentNode = false,
                     .logsExitAs = "FixLampLayer",
                     .logsMovementOnShow = true}) {}

void FixLampLayer::initUI() {
  mainArmature->pauseAnimation();
  mainArmature->onFrameEvent = [this](Bone&, const std::string&) {
    // A frame event halts the turning until another swipe, so one rotation can take several
    // swipes.
    mainArmature->pauseAnimation();
    startCheckGuesture();
  };
  mainArmature->onMovementEvent = onComplete([this](const std::string& movement) { onLampMoved(movement); });

  trashArmature = Armature::create(kLamp);
  trashArmature->playAndStop("TrashAppear");
  // The bin is prepared out of sight and shown when the good bulb is in.
  trashArmature->setVisible(false);
  trashArmature->onMovementEvent = onComplete([this](const std::string& movement) { onBinMoved(movement); });
  mainArmature->addChild(trashArmature, kBinZ);
}

void FixLampLayer::startGame() {
  initTool();
  swipePrompt->showHint(centreOf(kSocket));
  startCheckGuesture();
}

void FixLampLayer::initTool() {
  initArrowWithCount(1);
  bulbTool = makeTool(kBulb, kLamp, *mainArmature);
  bulbTool->setPosition(mainArmature->toLocal(centreOf("bulb1")));
  initToolDelegate(*bulbTool);
  mainArmature->addChild(bulbTool, kBulbZ);
  tools.push_back(bulbTool);
}

Vec2 FixLampLayer::centreOf(const std::string& boneName) const {
  const Bone* bone = mainArmature->bone(boneName);
  // A missing bone gives the armature's origin, so hints and effects still have a place.
  return bone ? pointOnBone(*bone) : mainArmature->toWorld({});
}

// ---- What follows what

void FixLampLayer::startCheckGuesture() {
  swipePrompt->await([this] {
    audio().playEffect("sounds/0007/bulb.mp3");
    mainArmature->resumeAnimation();
  });
}

void FixLampLayer::onLampMoved(const std::string& movement) {
  if (movement.starts_with("Rotate")) {
    QVActionManager::playToolDoneEffectAt(mainArmature.get(), centreOf(kSocket), kEffectZ);
  }
  if (movement == "RotateBad") bulbTool->setEnable(true);
  if (movement == "RotateGood") {
    trashArmature->setVisible(true);
    trashArmature->play("TrashAppear");
  }
  if (movement == "remoteAppear") remoteReady = true;
  if (movement == "Work") reportCompletion();
}

void FixLampLayer::onBinMoved(const std::string& movement) {
  if (movement == "Trash") return mainArmature->play("remoteAppear");
  // Besides Trash this armature plays only TrashAppear, so this point is reached when the bin has
  // arrived, and the bin becomes the bulb's new target.
  bulbTool->addBoneRect(*trashArmature, kBin);
  bulbTool->setEnable(true);
}

// ---- The bulbs

void FixLampLayer::onToolDown(SpaTool& tool, Vec2 /*point*/) {
  showArrows(tool, trashArmature.get());
  audio().playEffect(kPickedSound);
}

void FixLampLayer::onToolUp(SpaTool& /*tool*/, Vec2 /*point*/) {
  resetArrows();
  audio().playEffect("sounds/0007/getinbox.mp3");
}

void FixLampLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  resetArrows();
  // The good bulb's tool stays off until the bin has appeared, so it can't be picked up in the
  // middle of a turn.
  tool.setEnable(false);
  tool.removeBoneRect(rectName);
  rectName == kSocket ? screwInGoodBulb() : throwAwayOldBulb();
}

void FixLampLayer::screwInGoodBulb() {
  bulbTool->restoreTool(true);
  const Ref<SpriteFrame> oldBulb = frames().require("bulb1_bad.png");
  // From here the same tool stands for the old bulb; both holders change so that it looks alike at
  // rest and in use.
  bulbTool->getNormalHolder().setFrame(oldBulb);
  bulbTool->getUseHolder().setFrame(oldBulb);
  mainArmature->play("RotateGood");
  swipePrompt->showHint(centreOf(kSocket), SwipePrompt::Turn::Anticlockwise);
}

void FixLampLayer::throwAwayOldBulb() {
  bulbTool->restoreTool(false);
  bulbTool->setVisible(false);
  trashArmature->play("Trash");
  audio().playEffect("sounds/0007/garbage.mp3");
}

// ---- The remote control

bool FixLampLayer::onTouchBegan(const Touch& touch) {
  // The button counts only after remoteAppear has ended; earlier touches are dropped.
  if (!remoteReady || !checkRemoteTouch(touch.location)) return false;
  audio().playEffect(kPickedSound);
  QVActionManager::delayPlaySoundEffect(this, "sounds/0007/light.mp3", kLightSoundDelay);
  mainArmature->play("Work");
  // Touches end with this press, so Work can't be started twice.
  setTouchEnable(false);
  return false;
}

bool FixLampLayer::checkRemoteTouch(Vec2 worldPoint) const {
  return NodraHelper3::isPointInBone(mainArmature->bone("remote_button"), worldPoint);
}
