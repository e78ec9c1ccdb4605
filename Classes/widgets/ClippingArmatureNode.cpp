/*
 * Runs a cycle of rest, random wait and turn on an armature clipped by a stencil. `resetSelf` lets
 * the owner dress the target and queues the wait, `nextTurn` plays the turn, and the completed
 * movement leads back to `resetSelf`. Frame events of the armature open and shut `touchEnable`,
 * which decides whether a tap can count.
 */
#include "Classes/widgets/ClippingArmatureNode.h"

#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "engine/scene/ClippingNode.h"

namespace {

// The movements of the armature, by index.
enum Look : int { Turn = 1, Close = 2, Right = 3, Boom = 4, Open = 5, Wrong = 6 };

constexpr float kStencilAlphaThreshold = 0.5f;
// Below the window, so that the armature's own origin stays out of sight.
constexpr float kArmatureDrop = 10;
constexpr int kTurnTag = 100;
constexpr int kShortestWait = 1;
constexpr int kLongestWait = 3;

void callOnce(Callback<void()>& callback) {
  // The member is emptied before the call, so a callback may set its own successor without having
  // it wiped afterwards.
  std::exchange(callback, nullptr)();
}

}  // namespace

bool ClippingArmatureNode::initDisplay(const std::string& stencilFrame, const std::string& armatureName) {
  const Ref<Sprite> stencil = Sprite::createWithFrameName(stencilFrame);
  Ref<Armature> armature = Armature::create(armatureName);
  if (!stencil || !armature) return false;

  const Ref<ClippingNode> window = ClippingNode::create(stencil);
  window->setAlphaThreshold(kStencilAlphaThreshold);
  addChild(window);
  clipper = window.get();
  // For a stencil 200 high the armature stands at y = -210.
  armature->setPosition({0, -stencil->contentSize().height - kArmatureDrop});
  setMainArmature(std::move(armature));
  return true;
}

// Adds to `clipper`, so the window must exist first. A null armature is ignored and the present
// one stays. A new one gets both handlers here, as they belong to the armature and not to this
// node.
void ClippingArmatureNode::setMainArmature(Ref<Armature> armature) {
  if (!armature) return;
  if (mainArmature) mainArmature->removeFromParent();
  mainArmature = std::move(armature);
  mainArmature->playAndStop(Turn);
  mainArmature->onFrameEvent = [this](Bone& bone, const std::string& event) { frameEvent(bone, event); };
  followTurns();
  clipper->addChild(mainArmature);
}

bool ClippingArmatureNode::onArmatureClicked(Vec2 worldPoint) {
  if (!touchEnable) return false;
  const Bone* target = mainArmature->bone("Target");
  if (!NodraHelper3::isPointInBone(target, worldPoint)) return false;
  // Cleared before the owner is told, so that a second tap in the same turn is refused. The next
  // "enableTouch" frame event opens the target again.
  touchEnable = false;
  onTargetClicked(targetType, *mainArmature);
  return true;
}

void ClippingArmatureNode::startAnimation() {
  resetSelf(true);
  // Puts the movement handler back, because after `appear` or `disappear` a completed movement no
  // longer leads to the next turn.
  followTurns();
}

// A turn may still be waiting as an action of this node. It has to be stopped as well, or it would
// start the armature again after the stop.
void ClippingArmatureNode::stopAnimation() {
  mainArmature->stopAnimation();
  touchEnable = false;
  while (hasAction(kTurnTag)) stopAction(kTurnTag);
}

void ClippingArmatureNode::pauseAnimation() {
  // The movement belongs to the armature, but the wait between turns is an action of this node, so
  // both have to pause.
  mainArmature->pauseAnimation();
  pause();
}

void ClippingArmatureNode::resumeAnimation() {
  mainArmature->resumeAnimation();
  resume();
}

void ClippingArmatureNode::startPlayOnce() {
  onResetSelf(*mainArmature);
  mainArmature->playAndStop(Turn);
  // A wait of zero skips the random pause but still starts the turn through the same tagged
  // action, so `stopAnimation` can cancel it.
  waitForTurn(0);
  mainArmature->whenComplete([this] { onPlayOnceDone(); });
}

void ClippingArmatureNode::appear() {
  mainArmature->playThen(Open, [this] { callOnce(onAppearDone); });
}

void ClippingArmatureNode::disappear() {
  mainArmature->playThen(Close, [this] { callOnce(onDisappearDone); });
}

void ClippingArmatureNode::resetSelf(bool next) {
  if (!onResetSelf) logAssert("onResetSelf is nullptr!");
  onResetSelf(*mainArmature);
  mainArmature->playAndStop(Turn);
  if (next) waitForTurn(randomInt(kShortestWait, kLongestWait));
}

void ClippingArmatureNode::nextTurn() {
  mainArmature->play(Turn);
}

void ClippingArmatureNode::onClickRight() {
  logDebug("onClickRight");
  mainArmature->play(Right);
  callOnce(onRightClicked);
}

void ClippingArmatureNode::onClickWrong() {
  logDebug("onClickWrong");
  mainArmature->play(Wrong);
  callOnce(onWrongClicked);
}

void ClippingArmatureNode::onClickBoom() {
  logDebug("onClickBoom");
  mainArmature->play(Boom);
}

void ClippingArmatureNode::frameEvent(Bone& /*bone*/, const std::string& event) {
  if (event == "enableTouch") touchEnable = true;
  if (event == "disableTouch") touchEnable = false;
}

void ClippingArmatureNode::movementEvent(Armature& /*armature*/, MovementEvent event,
                                         const std::string& /*movement*/) {
  // The movement's name is not looked at: the end of a turn and the end of an answer such as
  // `Right` or `Boom` both lead back to rest and the next wait.
  if (event == MovementEvent::Complete) resetSelf(true);
}

void ClippingArmatureNode::followTurns() {
  mainArmature->onMovementEvent = [this](Armature& armature, MovementEvent event,
                                         const std::string& movement) {
    movementEvent(armature, event, movement);
  };
}

void ClippingArmatureNode::waitForTurn(int seconds) {
  run(sequence(delay(static_cast<float>(seconds)), call([this] { nextTurn(); })), kTurnTag);
}
