/*
 * Turns dragged notes into a payment that the till counts down. A touch on a note puts a copy of
 * it in hand, and bringing the finger near the note's target offers its value to onAddMoney. An
 * accepted value waits in addedMoney until the timer, which runs from entry to exit, takes it off
 * the bill one unit per tick. The unpaid rest is totalMoney minus addedMoney, and the popup
 * completes when the bill reaches zero.
 */
#include "Classes/levels/minigames/counter/SettleAccountsLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/counter/TillDisplay.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kNoteValues[] = {1, 2, 5};
constexpr float kTakingDistance = 50;
constexpr int kInHandZ = 100;
constexpr int kEffectZ = 30;
constexpr const char* kCountdownTimer = "updateTotalMoneyDisplay";

void praiseMostOfTheTime() {
  const int draw = randomInt(0, 100);
  // A draw of 25 plays the first voice, 60 the second and 90 neither.
  if (draw < 80) audio().playEffect(draw < 40 ? "sounds/voice/Voice_5_3.mp3" : "sounds/voice/Voice_2_3.mp3");
}

}  // namespace

SettleAccountsLayer::SettleAccountsLayer()
    : MiniGamePopup({.armature = "secondary_cashregister",
                     .armatureZ = 0,
                     .scalesInAtFirst = false,
                     .closingTouchPlaysOn = true}) {}

void SettleAccountsLayer::initUI() {
  moneyDisplay = addTillDisplay(*mainArmature, "money_display", "0000", 80);
}

// ---- Tools, of which the register has none

void SettleAccountsLayer::initTools() {}

void SettleAccountsLayer::onToolEnterRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  logDebug("EnterRect: %s", tool.name().c_str());
}

// ---- The bill

void SettleAccountsLayer::onEnter() {
  MiniGamePopup::onEnter();
  timers().schedule(kCountdownTimer, kTillTickSeconds,
                    [this](float seconds) { updateTotalMoneyDisplay(seconds); });
}

void SettleAccountsLayer::onExit() {
  timers().unschedule(kCountdownTimer);
  MiniGamePopup::onExit();
}

void SettleAccountsLayer::setTotalMoney(int amount) {
  totalMoney = amount;
  if (moneyDisplay) moneyDisplay->setText(tillFigures(amount));
}

bool SettleAccountsLayer::onAddMoney(int value) {
  // With a bill of 7 and a 5 already taken, 2 is unpaid: another 5 is refused, a 2 fits exactly.
  // This check keeps addedMoney from exceeding totalMoney.
  if (value > totalMoney - addedMoney) return false;
  addedMoney += value;
  return true;
}

void SettleAccountsLayer::updateTotalMoneyDisplay(float /*seconds*/) {
  if (addedMoney <= 0) return;
  // Both amounts fall together, so the unpaid rest stays the same while the display runs down, and
  // notes can be taken meanwhile.
  --addedMoney;
  setTotalMoney(totalMoney - 1);
  if (totalMoney == 0) gameComplete();
}

void SettleAccountsLayer::onMoneyPaidDone() {
  // The countdown stops first, or it could reach zero later and complete the popup a second time.
  timers().unschedule(kCountdownTimer);
  gameComplete();
}

void SettleAccountsLayer::gameComplete() {
  playCompletionEffect();
  reportCompletion();
}

// ---- The notes

bool SettleAccountsLayer::onTouchBegan(const Touch& touch) {
  for (const int value : kNoteValues) {
    const std::string name = formatText("money_%d", value);
    currentMoneyBone = mainArmature->bone(name);
    if (!NodraHelper3::isPointInBone(currentMoneyBone, touch.location)) continue;

    currentTargetBone = mainArmature->bone(name + "_target");
    // Later steps use the target bone unchecked, which holds because a note is in hand only if its
    // target was found.
    currentTouchMoney = currentTargetBone ? Sprite::createWithFrameName(name + ".png") : nullptr;
    if (!currentTouchMoney) return false;
    audio().playEffect(kPickedSound);
    currentTouchMoney->setPosition(contentNode->toLocal(pointOnBone(*currentMoneyBone)));
    contentNode->addChild(currentTouchMoney, kInHandZ, value);
    return true;
  }
  return false;
}

void SettleAccountsLayer::onTouchMoved(const Touch& touch) {
  if (!currentTouchMoney) return;
  currentTouchMoney->setPosition(currentTouchMoney->position() + touch.delta());
  // The finger's position counts here, not the note's, and a distance of exactly 50 is still too
  // far.
  if (distance(pointOnBone(*currentTargetBone), touch.location) >= kTakingDistance) return;
  onAddMoney(currentTouchMoney->tag()) ? takeCurrentTouchMoney(touch.location) : restoreCurrentTouchMoney();
}

void SettleAccountsLayer::onTouchEnded(const Touch& /*touch*/) {
  if (currentTouchMoney) restoreCurrentTouchMoney();
}

void SettleAccountsLayer::takeCurrentTouchMoney(Vec2 location) {
  QVActionManager::playToolDoneEffectAt(this, location, kEffectZ);
  praiseMostOfTheTime();
  std::exchange(currentTouchMoney, nullptr)->run(sequence(scaleTo(0.2f, 0.6f), fadeOut(0.2f), removeSelf()));
  // Nothing is unpaid now, but the timer still has addedMoney units to count before the popup
  // completes.
  if (totalMoney == addedMoney) setTouchEnable(false);
}

void SettleAccountsLayer::restoreCurrentTouchMoney() {
  // The hand is emptied at once so that further moves leave the note alone, while the local Ref
  // holds it until its flight is set up.
  const Ref<Sprite> note = std::exchange(currentTouchMoney, nullptr);
  audio().playEffect(kWrongChoiceSound);
  QVActionManager::shakeNode(note.get(), 1, 2);
  note->run(sequence(delay(0.3f), call([] { audio().playEffect(kToolFlySound); }),
                     moveTo(0.1f, contentNode->toLocal(pointOnBone(*currentMoneyBone))), removeSelf()));
}
