/*
 * Plays one movement of the armature for each state of the button and uses the end of that
 * movement to step to the next state. `touchEnable` gates the taps: it starts false, `appearDone`
 * sets it, a click or a disappearance clears it, and the end of the click movement sets it again
 * by default.
 */
#include "Classes/widgets/ArmatureButton.h"

#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"

Ref<ArmatureButton> ArmatureButton::create(const std::string& armatureName, const ArmatureButtonDef& def) {
  const Ref<ArmatureButton> button = make<ArmatureButton>();
  return button->initWithArmatureName(armatureName, def) ? button : nullptr;
}

bool ArmatureButton::initWithArmatureName(const std::string& armatureName, const ArmatureButtonDef& def) {
  movements = def;
  armature = Armature::create(armatureName);
  if (!armature) return false;
  addChild(armature);
  if (def.appearIndex != ArmatureButtonDef::kNone) armature->playAndStop(def.appearIndex);
  listen(TouchListener{.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); }});
  return true;
}

void ArmatureButton::appear() {
  playThen(movements.appearIndex, &ArmatureButton::appearDone);
}

void ArmatureButton::appearDone() {
  touchEnable = true;
  if (movements.idleIndex != ArmatureButtonDef::kNone) armature->play(movements.idleIndex);
}

void ArmatureButton::disappear() {
  touchEnable = false;
  playThen(movements.disappearIndex, &ArmatureButton::disappearDone);
}

bool ArmatureButton::onTouchBegan(const Touch& touch) {
  if (!touchEnable || !NodraHelper3::isPointInArmature(armature.get(), touch.location)) return false;
  onArmatureClick();
  return true;
}

void ArmatureButton::onArmatureClick() {
  // Cleared before `playThen`: without a click movement `onClickAnimationDone` runs inside that
  // call and sets it again, so the other order would leave the button dead after one tap.
  touchEnable = false;
  playThen(movements.clickIndex, &ArmatureButton::onClickAnimationDone);
  clickCallback();
  audio().playEffect("Sound/public/button.mp3");
}

void ArmatureButton::playClickAnimation() {
  if (movements.clickIndex != ArmatureButtonDef::kNone) armature->play(movements.clickIndex);
}

void ArmatureButton::playThen(int movement, void (ArmatureButton::*done)()) {
  // The handler of an interrupted movement goes first. Otherwise a disappearance that cuts into a
  // click could still run the click's done step, which enables touches again.
  armature->onMovementEvent = nullptr;
  if (movement == ArmatureButtonDef::kNone) return (this->*done)();
  armature->play(movement);
  armature->onMovementEvent = [this, done](Armature& sender, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Complete) return;
    sender.onMovementEvent = nullptr;
    (this->*done)();
  };
}
