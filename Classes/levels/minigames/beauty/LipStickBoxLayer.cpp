/*
 * Leads the player through a present in fixed stages: swipe the ribbon loose, tap the box, tap the
 * lipstick. The untying movement is played in pieces, since its frame events pause it and a swipe
 * resumes it. When it ends, boxTappable goes up, and later lipstickTappable; these flags decide
 * which bone a tap may hit. Each stage is opened by the end of the movement before it, so taps
 * made too early do nothing.
 */
#include "Classes/levels/minigames/beauty/LipStickBoxLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kUntying = "string";
constexpr int kHintZ = 100;
constexpr int kBurstZ = 100;

}  // namespace

LipStickBoxLayer::LipStickBoxLayer()
    : MiniGamePopup(
          {.armature = "SecondaryMenu_gift", .firstMovement = kUntying, .takesTouchesWhenComplete = true}) {}

// At each of its frame events the ribbon waits for the next swipe.
void LipStickBoxLayer::initUI() {
  mainArmature->onFrameEvent = [this](Bone&, const std::string& event) {
    logDebug("name: %s", event.c_str());
    // The pause does more than hold the picture: gestureCallBack reads it to tell a later swipe
    // from the first.
    mainArmature->pauseAnimation();
    awaitSwipe();
  };
}

void LipStickBoxLayer::startGame() {
  showSlideHint();
  awaitSwipe();
}

// The box and its close bone go on taking taps meanwhile.
void LipStickBoxLayer::awaitSwipe() {
  startGestureRecognize(SwipePrompt::OtherTouches::LetThrough);
}

void LipStickBoxLayer::showSlideHint() {
  const Bone* place = mainArmature->bone("SecondaryMenu_gift_box_01");
  // If the place or the hint's armature is missing, the game goes on without a hint.
  slideHint = place ? Armature::create("common") : nullptr;
  if (!slideHint) return;
  slideHint->setPosition(contentNode->toLocal(NodraHelper3::getNodeCenterWorld(place)));
  slideHint->play("slide");
  contentNode->addChild(slideHint, kHintZ);
}

void LipStickBoxLayer::gestureCallBack() {
  audio().playEffect("sounds/0007/ribbon.mp3");
  // A paused ribbon carries on where it stopped. Playing it again would start it over, so playThen
  // is left to the first swipe, and its callback serves the whole movement.
  if (mainArmature->isAnimationPaused()) return mainArmature->resumeAnimation();
  mainArmature->playThen(kUntying, [this] { onRibbonUndone(); });
}

void LipStickBoxLayer::onRibbonUndone() {
  mainArmature->play("hint_clickbox");
  boxTappable = true;
  if (slideHint) slideHint->removeFromParent();
}

bool LipStickBoxLayer::onTouchBegan(const Touch& touch) {
  if (boxTappable && checkClickBone(touch.location, kBoxBone)) {
    onBoxTouched();
  } else if (lipstickTappable && checkClickBone(touch.location, kLipstickBone)) {
    onLipstickTouched();
  }
  return false;
}

bool LipStickBoxLayer::checkClickBone(Vec2 worldPoint, const std::string& boneName) const {
  return NodraHelper3::isPointInBone(mainArmature->bone(boneName), worldPoint);
}

void LipStickBoxLayer::onBoxTouched() {
  // Lowered before the movement starts, so a second tap can't restart it. Neither flag is up until
  // the box has opened.
  boxTappable = false;
  mainArmature->playThen("box", [this] {
    mainArmature->play("hint_clickgift");
    lipstickTappable = true;
  });
  audio().playEffect("sounds/0007/lipstickbox.mp3");
  QVActionManager::addBurst(*this, "particles/bigstep.plist",
                            AdapterScreen::getInstance()->designSize.centre(), kBurstZ);
}

void LipStickBoxLayer::onLipstickTouched() {
  lipstickTappable = false;
  audio().playEffect(kPickedSound);
  mainArmature->playThen("lipstick", [this] { gameComplete(); });
}

void LipStickBoxLayer::gameComplete() {
  playCompletionEffectOnArmature();
  reportCompletion();
}
