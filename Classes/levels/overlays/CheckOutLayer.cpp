/*
 * Drops a gift box onto a shaded screen, opens it at a touch and lets the player collect the
 * hearts that jump out. `init` builds it above the screen, and `show` brings it down and only then
 * lets it be opened. Hearts are collected by touch or, if none is touched for ten seconds, one
 * after another by themselves. When no heart is visible any more, the box shrinks away and the
 * layer removes itself. Three callbacks tell the owner of each heart, of the last one and of the
 * dismissal.
 */
#include "Classes/levels/overlays/CheckOutLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr Color kShade{0, 0, 0, 120};
constexpr int kBoxZ = 5;

constexpr float kOvershoot = 150;
constexpr float kFallSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kOpeningSeconds = 1.75f;

constexpr float kHeartInterval = 0.2f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpHeight = 240;
constexpr float kBeatSeconds = 0.5f;
constexpr float kBeatScale = 1.1f;

constexpr int kPatienceTag = 100;
constexpr float kPatienceSeconds = 10;
constexpr float kAutoCollectInterval = 0.3f;

constexpr float kLingerSeconds = 1.8f;
constexpr float kSwell = 1.3f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

float dropHeight() {
  return AdapterScreen::getInstance()->designSize.height;
}

}  // namespace

bool CheckOutLayer::init() {
  initTouchEvent();
  return initUI();
}

bool CheckOutLayer::initUI() {
  addChild(ColorLayer::create(kShade));
  boxLayer->setPosition({0, dropHeight()});
  addChild(boxLayer, kBoxZ);

  boxArmature = Armature::create("box_heart");
  // Later steps use `boxArmature` without a check, so `init` has to fail here when there is none.
  if (!boxArmature) return false;
  boxArmature->setPosition(screenCentre());
  boxArmature->play("hintOpenBox");
  boxLayer->addChild(boxArmature);
  return true;
}

void CheckOutLayer::initTouchEvent() {
  // Claims every touch offered to the layer, including those that miss the box and the hearts.
  listen(TouchListener{.onBegan = [](const Touch&) { return true; }});
}

void CheckOutLayer::show() {
  // With a design height of 1000, the layer starts at y 1000, falls by 1150 to -150 and rises by
  // 150 to rest at 0. The box listens only after both moves, so it cannot be opened on its way
  // down.
  boxLayer->run(sequence(moveBy(kFallSeconds, {0, -(dropHeight() + kOvershoot)}),
                         moveBy(kSettleSeconds, {0, kOvershoot}),
                         call([this] { initArmatureTouchEvent(); })));
  AudioHelper::getInstance()->playSound(kPopUpOpenSound);
}

void CheckOutLayer::initArmatureTouchEvent() {
  openingListener = boxArmature->listen(TouchListener{.onBegan = [this](const Touch& touch) {
    if (NodraHelper3::isPointInArmature(boxArmature.get(), touch.location)) {
      // Removed at the first hit, so the box opens just once. A touch beside the box leaves the
      // listener in place.
      openingListener.remove();
      startAnimation();
    }
    return true;
  }});
}

void CheckOutLayer::startAnimation() {
  audio().playEffect("sounds/0007/giftboxopen.mp3");
  boxArmature->play("boxopen");
  boxArmature->onMovementEvent = [](Armature& box, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Complete && movement == "boxopen") box.play("default");
  };
  // The hearts come by this timer and not by the end of "boxopen", so the delay has to suit the
  // length of that movement.
  QVActionManager::delayCallFunction(this, kOpeningSeconds, [this] { addStarAnimation(); });
}

// ---- Hearts

void CheckOutLayer::addStarAnimation() {
  // Hearts are children of `boxLayer`, so the bones' positions are turned into its space. It also
  // means that they scale with it when it is dismissed.
  const auto placeOf = [this](const char* bone) {
    return boxLayer->toLocal(NodraHelper3::getNodeCenterWorld(boxArmature->bone(bone)));
  };
  // Heart i waits i times 0.2 seconds, so the third one (i = 2) sets off after 0.4.
  for (int i = 0; i < heartCount; ++i)
    addHeart(i * kHeartInterval, placeOf("begin_pos"), placeOf("finish_pos"));
  // The tag lets `onTouchEvent` call this countdown off.
  run(sequence(delay(kPatienceSeconds), call([this] { callAutoCheckHeartTouchEvent(); })), kPatienceTag);
}

void CheckOutLayer::addHeart(float wait, Vec2 from, Vec2 to) {
  const Ref<Button> heart = Button::create("levels/public/box_6.png");
  if (!heart) return;
  const auto chance = [](int low, int high) { return static_cast<float>(randomInt(low, high)); };
  heart->setPosition(from);
  heart->setRotation(chance(-20, 35));
  // Each heart lands at its own random offset from the end point, so they do not all cover one
  // another.
  const Vec2 scatter{chance(-150, 150), chance(-20, 15)};
  heart->run(sequence(delay(wait), call([] { audio().playEffect("sounds/0007/heartfly.mp3"); }),
                      jumpTo(kJumpSeconds, to + scatter, kJumpHeight)));
  QVActionManager::scaleUpAndDownNodeForever(heart.get(), kBeatSeconds, kBeatScale);
  heart->onTouch = [this](Widget& sender, TouchPhase phase) { onTouchEvent(sender, phase); };
  boxLayer->addChild(heart);
  heartButtons.push_back(heart);
}

void CheckOutLayer::onTouchEvent(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  // One touched heart ends the countdown for good. Nothing starts it again, so the player collects
  // the rest by hand.
  stopAction(kPatienceTag);
  collect(sender);
}

// Runs only if no heart was touched in time, so all of them are still to be collected. They are
// disabled at once, so that a touch cannot collect a heart a second time, and then go at 0, 0.3,
// 0.6 seconds and so on.
void CheckOutLayer::callAutoCheckHeartTouchEvent() {
  float wait = 0;
  for (const Ref<Button>& heart : heartButtons) {
    heart->setEnabled(false);
    QVActionManager::delayCallFunction(heart.get(), wait, [this, &heart = *heart] { collect(heart); });
    wait += kAutoCollectInterval;
  }
}

void CheckOutLayer::collect(Node& heart) {
  // Being hidden is what marks a heart as collected, so this must come before the check below.
  heart.setVisible(false);
  heartCollectedCallback(heart);
  checkIfHeartClickDone();
}

// While a heart is still visible this does nothing. After the last one the callback runs at once,
// and the box stays for another 1.8 seconds before it is dismissed.
bool CheckOutLayer::checkIfHeartClickDone() {
  if (std::ranges::any_of(heartButtons, &Button::isVisible)) return false;
  allHeartsCollectedCallback();
  QVActionManager::delayCallFunction(this, kLingerSeconds, [this] { disMiss(); });
  return true;
}

void CheckOutLayer::disMiss() {
  // The callback comes first, because removal may release the last reference to this layer and its
  // members with it.
  const auto leave = [this] {
    boxDismissedCallback();
    removeFromParent();
  };
  boxLayer->run(sequence(scaleBy(kSwellSeconds, kSwell, Ease::CircleOut),
                         scaleBy(kShrinkSeconds, 0, Ease::CircleIn), call(leave)));
  AudioHelper::getInstance()->playSound(kPopUpCloseSound);
}
