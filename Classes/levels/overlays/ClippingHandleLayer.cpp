/*
 * Darkens the screen around a hole in the shape of a sprite and draws the magnifier armature over
 * that hole. The hole and the armature are separate nodes, so they have to be moved together. One
 * finger on the close bone reports and dismisses, while two fingers drawing closer report a pinch;
 * both paths stop once touches are disabled.
 */
#include "Classes/levels/overlays/ClippingHandleLayer.h"

#include "Classes/CustomInternalLibManager.h"
#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ClippingNode.h"

namespace {

constexpr Color kDarkness{40, 40, 40, 168};
constexpr float kHoleAlpha = 0.0001f;
constexpr float kHoleClosingSeconds = 0.15f;

}  // namespace

bool ClippingHandleLayer::init() {
  if (!Layer::init()) return false;
  stencil = Sprite::create("levels/level6/magnifyingglass_choose.png");
  armature = Armature::create("tool");
  if (!stencil || !armature) return false;

  const Ref<ClippingNode> clipping = ClippingNode::create(stencil);
  clipping->setContentSize(contentSize());
  // Inverted, the clipping keeps the darkness outside the stencil's shape and leaves the shape
  // itself clear.
  clipping->setInverted(true);
  clipping->setAlphaThreshold(kHoleAlpha);
  clipping->addChild(ColorLayer::create(kDarkness));
  addChild(clipping);

  armature->playAndStop("magnifier_appear");
  addChild(armature);
  initTouchEvent();
  return true;
}

void ClippingHandleLayer::onEnter() {
  // A pinch needs two fingers at once, so multi-touch is on just as long as the layer is on stage.
  CustomInternalLibManager().setMultipleTouchEnabled(true);
}

void ClippingHandleLayer::onExit() {
  CustomInternalLibManager().setMultipleTouchEnabled(false);
}

void ClippingHandleLayer::setTargetPosition(Vec2 worldPoint) {
  stencil->setPosition(toLocal(worldPoint));
  armature->setPosition(stencil->position());
}

void ClippingHandleLayer::startAnmation() {
  armature->playThen("magnifier_appear", [this] { armature->play("magnifier_hint"); });
}

void ClippingHandleLayer::dismiss() {
  // Cleared first, so that no touch during the closing animation can report or dismiss again.
  touchEnable = false;
  stencil->run(scaleTo(kHoleClosingSeconds, 0));
  armature->playThen("magnifier_disappear", [this] { removeFromParent(); });
}

// ---- Touches

void ClippingHandleLayer::initTouchEvent() {
  listen(MultiTouchListener{.onBegan = [this](std::span<const Touch> touches) { onTouchesBegan(touches); },
                            .onMoved = [this](std::span<const Touch> touches) { onTouchesMoved(touches); }});
}

void ClippingHandleLayer::onTouchesBegan(std::span<const Touch> touches) {
  // The bone test comes last because it plays a sound when it hits.
  if (!touchEnable || touches.size() != 1 || !checkBtnTouch(touches.front())) return;
  closeCallback();
  logDebug("dismiss");
  dismiss();
}

bool ClippingHandleLayer::checkBtnTouch(const Touch& touch) const {
  if (!NodraHelper3::isPointInBone(armature->bone("BtnClose"), touch.location)) return false;
  audio().playEffect(kPickedSound);
  return true;
}

void ClippingHandleLayer::onTouchesMoved(std::span<const Touch> touches) {
  if (!touchEnable || touches.size() != 2) return;
  const int apart = static_cast<int>(distance(touches[0].location, touches[1].location));
  // The first move with two fingers only sets the mark. With distances of 300, 280, 290 and 270,
  // the 280 and the 270 are reported, and the 290 changes nothing.
  if (leastDistance != 0) {
    if (apart >= leastDistance) return;
    scaleDownCallback(this);
    logDebug("onGestureScaleDown");
  }
  leastDistance = apart;
}
