/*
 * Runs the milkshake as a state machine whose state is the index of the armature's current
 * movement. A tap is accepted only in the movement that waits for it and starts the next one; when
 * a movement ends, onStepComplete() plays whatever follows without the player. The fruits are
 * matched by display index between `targets`, which shrinks with each right choice, and `choices`.
 * The last fruit put in decides the colour of the juice. At the end `drink`, a second armature
 * kept hidden until then, grows into view and is decorated.
 */
#include "Classes/levels/minigames/cooking/MakeMilkShakeLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

// This is at once the number of fruits on offer, the range of their display indices, 0 to 5, and
// the length of the colour table.
constexpr int kFruitCount = 6;
constexpr int kWantedCount = 3;
// The colour of each fruit's juice.
constexpr std::array<int, kFruitCount> kFruitColorIndex{1, 3, 0, 3, 2, 1};

// From the start of a movement until something flows in it.
constexpr float kPourDelay = 1;
constexpr float kCreamDelay = 1.3f;

constexpr float kPulseSeconds = 0.15f;
constexpr float kPulseScale = 1.2f;

constexpr int kDrinkZ = 100;
constexpr float kDrinkStartScale = 0.4f;
constexpr float kDrinkGrowSeconds = 0.5f;

constexpr const char* kCreamBone = "juice_cream";
constexpr const char* kStrawBone = "juice_sucker";
constexpr const char* kToppingBone = "juice_decorate";

// A bone that the armature lacks is passed over silently.
void showDisplay(const Armature& armature, const std::string& boneName, int display) {
  if (Bone* bone = armature.bone(boneName)) bone->setDisplayIndex(display);
}

}  // namespace

MakeMilkShakeLayer::MakeMilkShakeLayer()
    : FoodPopup({.armature = "Shake",
                 .firstMovement = kWaitForJuicer,
                 .logsExitAs = "MakeMilkShakeLayer",
                 .logsMovementOnShow = true},
                {.pickerPrefix = "btn_milkshake_",
                 .bones = {kCreamBone, kStrawBone, kToppingBone},
                 .finalEffectBone = kCreamBone}) {}

// ---- Laying the table

bool MakeMilkShakeLayer::init() {
  // The drink is made before the base is set up, because initUI() uses it without a check. If it
  // cannot be made, the popup fails to open.
  drink = QVArmature::create("Shake_decorate");
  return drink && FoodPopup::init();
}

void MakeMilkShakeLayer::initUI() {
  // Any frame event pauses the armature, whatever its name. This is how kTakeFruit stops to wait
  // for a fruit.
  mainArmature->onFrameEvent = [](Bone& bone, const std::string&) { bone.armature()->pauseAnimation(); };
  mainArmature->onMovementEvent = [this](Armature& shake, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Complete) onStepComplete(static_cast<Step>(shake.movementIndex()));
  };

  std::vector<int> fruits;
  // Six distinct numbers from 0 to 5 are every fruit once. If they came as 4, 0, 2, 5, 1, 3, the
  // wanted ones would be 4, 0 and 2. As all six are then offered, each wanted fruit has exactly
  // one match.
  randomDistinctInts(kFruitCount, 0, kFruitCount - 1, fruits);
  MathUtil::randomShuffleStdVector(fruits);
  targets = layOutFruit("drink_fruit", std::span(fruits).first(kWantedCount));
  // Shuffled once more, so that the wanted fruits are not simply the first three on offer. The
  // targets keep theirs, because their bones have already been given a display.
  for (int i = 1; i < kFruitCount; ++i) std::swap(fruits[i], fruits[randomInt(0, i)]);
  choices = layOutFruit("drink_Cfruit_", fruits);

  drink->play("decorate");
  drink->setScale(kDrinkStartScale);
  drink->setVisible(false);
  mainArmature->addChild(drink, kDrinkZ);
}

std::vector<Bone*> MakeMilkShakeLayer::layOutFruit(const std::string& bonePrefix,
                                                   std::span<const int> fruits) const {
  std::vector<Bone*> bones;
  for (size_t i = 0; i < fruits.size(); ++i) {
    // The bones are numbered from 1. One that is missing is logged and left out, so the result can
    // be shorter than `fruits`.
    Bone* bone = mainArmature->findBone(bonePrefix + std::to_string(i + 1));
    if (!bone) {
      logAssert("can't find fruitBone");
      continue;
    }
    bone->setDisplayIndex(fruits[i]);
    bones.push_back(bone);
  }
  return bones;
}

void MakeMilkShakeLayer::startGame() {
  // A quick finger has tapped the juicer while the popup was still opening.
  if (mainArmature->movementIndex() == kWaitForJuicer) mainArmature->play(kWaitForJuicer);
}

// ---- Taps

bool MakeMilkShakeLayer::onTouchBegan(const Touch& touch) {
  // One touch is put to every check in turn. None of the movements that they start is one that
  // another check waits for, so a touch cannot answer two steps.
  checkFruitTouch(touch.location);
  checkMilkTouch(touch.location);
  checkJuicerTouch(touch.location);
  checkJuicerBtnTouch(touch.location);
  checkIceCreamTouch(touch.location);
  return false;
}

bool MakeMilkShakeLayer::takesTap(Step waitingAt, const std::string& boneName, Vec2 point) const {
  // The step is tested first, so taps on a bone whose turn has not come, or has passed, have no
  // sound and no effect.
  if (mainArmature->movementIndex() != waitingAt) return false;
  const Bone* bone = mainArmature->findBone(boneName);
  if (!bone) logAssert("can not find bone:" + boneName);
  if (!NodraHelper3::isPointInBone(bone, point)) return false;
  audio().playEffect(kPickedSound);
  return true;
}

void MakeMilkShakeLayer::checkJuicerTouch(Vec2 point) {
  if (takesTap(kWaitForJuicer, "juicer4", point)) mainArmature->play(kTakeFruit);
}

void MakeMilkShakeLayer::checkFruitTouch(Vec2 point) {
  // Whatever the step, a fruit is offered while nothing moves, and one that is not wanted is told so.
  if (mainArmature->isPlaying()) return;
  const auto choice = std::ranges::find_if(
      choices, [point](const Bone* bone) { return NodraHelper3::isPointInBone(bone, point); });
  if (choice != choices.end()) onFruitTouched(**choice);
}

void MakeMilkShakeLayer::checkMilkTouch(Vec2 point) {
  if (!takesTap(kWaitForMilk, "milkbox", point)) return;
  QVActionManager::delayPlaySoundEffect(this, "sounds/public/pouring.mp3", kPourDelay);
  mainArmature->play(kAddMilk);
}

void MakeMilkShakeLayer::checkJuicerBtnTouch(Vec2 point) {
  if (!takesTap(kWaitForButton, "juicer_on", point)) return;
  audio().playEffect("sounds/public/blender_button.mp3");
  audio().playEffect("sounds/public/blender.mp3");
  mainArmature->play(kStir);
}

void MakeMilkShakeLayer::checkIceCreamTouch(Vec2 point) {
  if (!takesTap(kWaitForCream, "cream", point)) return;
  QVActionManager::delayPlaySoundEffect(this, "sounds/public/cream.mp3", kCreamDelay);
  mainArmature->play(kAddCream);
}

// ---- Fruit

void MakeMilkShakeLayer::onFruitTouched(Bone& choice) {
  // The projection compares the display index of each wanted bone with that of the tapped one. A
  // fruit already given is no longer in `targets` and counts as a wrong choice.
  const auto target = std::ranges::find(targets, choice.displayIndex(), &Bone::displayIndex);
  if (target == targets.end()) {
    audio().playEffect(kWrongChoiceSound);
    return;
  }
  audio().playEffect(kPickedSound);
  playJuicerAddFruitAnimation(choice.displayIndex());
  fruitTouchAnimation(**target, /*hide=*/false);
  fruitTouchAnimation(choice, /*hide=*/true);
  // Erased last, because `target` is still needed for the pulse above and is invalid afterwards.
  targets.erase(target);
}

void MakeMilkShakeLayer::playJuicerAddFruitAnimation(int fruit) {
  audio().playEffect("sounds/public/drop.mp3");
  // The first fruit shows in "drink_fruit_put1", the second in "drink_fruit_put2", and so on.
  showDisplay(*mainArmature, formatText("drink_fruit_put%d", ++fruitsPut), fruit);
  // Each fruit overwrites the one before, so after the third this is the last one put in.
  m_iCurrentSelectFruitIndex = fruit;
  logDebug("current select index: %d", fruit);
  // The first two fruits find kTakeFruit paused and let it go on. By the third it has ended and is
  // no longer paused, so the closing movement is played instead.
  mainArmature->isAnimationPaused() ? mainArmature->resumeAnimation() : mainArmature->play(kAddLastFruit);
}

void MakeMilkShakeLayer::fruitTouchAnimation(Bone& bone, bool hide) {
  Node* picture = bone.displayNode();
  if (!picture) return;
  // The wanted fruit pulses and stays; the one on offer pulses and vanishes, but only when the
  // pulse is over.
  picture->run(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1),
                        call([picture, hide] { picture->setVisible(!hide); })));
}

// ---- What follows by itself

void MakeMilkShakeLayer::onStepComplete(Step step) {
  Armature& shake = *mainArmature;
  // Only movements that lead on by themselves are listed. The waiting ones and kTakeFruit fall to
  // the default, so their end changes nothing and the game stays there until a tap.
  switch (step) {
    case kAddLastFruit:
      return shake.play(kWaitForMilk);
    case kAddMilk:
      return shake.play(kCloseLid);
    case kCloseLid:
      // All the fruits are in by now, so the colour is settled, and it is set before the blender
      // can be switched on.
      for (const char* juice : {"juicer_juice_state_1", "juicer_juice_state_2", "glass_juice"})
        showDisplay(shake, juice, getColorIndex());
      return shake.play(kWaitForButton);
    case kStir:
      return shake.play(kOpenLid);
    case kOpenLid:
      showDisplay(shake, "pourfruit", getColorIndex());
      QVActionManager::delayPlaySoundEffect(this, "sounds/public/pouring_juice.mp3", kPourDelay);
      return shake.play(kPourJuice);
    case kPourJuice:
      return shake.play(kPutJarBack);
    case kPutJarBack:
      // The steps are not played in numerical order: 11 leads to kWaitForCream, which is 15, and
      // the tap on the cream goes back to kAddCream, 12.
      return shake.play(kWaitForCream);
    case kAddCream:
      return shake.play(kPutCreamBack);
    case kPutCreamBack:
      shake.play(kComplete);
      playToolDoneEffectOnBone("juicecream", shake);
      return logDebug("creamblack");
    case kComplete:
      return shake.play(kClearAway);
    case kClearAway:
      return showDecorateMilkShake(getColorIndex());
    default:
      return;
  }
}

int MakeMilkShakeLayer::getColorIndex() const {
  logDebug("m_iCurrentSelectFruitIndex: %d", m_iCurrentSelectFruitIndex);
  // If the last fruit was 4, the juice gets display 2.
  return kFruitColorIndex.at(m_iCurrentSelectFruitIndex);
}

// ---- Decorating

void MakeMilkShakeLayer::showDecorateMilkShake(int colour) {
  showDisplay(*drink, "juice_color", colour);
  drink->setVisible(true);
  // The drink grows from 0.4 to full size, and the pickers come only when it has stopped growing.
  drink->run(sequence(scaleTo(kDrinkGrowSeconds, 1), call([this] { showDecorateUI(drink); })));
}

// The item is used directly as the display index of the bone, as in the two methods below.
void MakeMilkShakeLayer::onChangeMilkShakeCream(int item) {
  showDisplay(*drink, kCreamBone, item);
}

void MakeMilkShakeLayer::onChangeMilkShakeSucker(int item) {
  showDisplay(*drink, kStrawBone, item);
}

void MakeMilkShakeLayer::onChangeMilkShakeDecorate(int item) {
  showDisplay(*drink, kToppingBone, item);
}
