/*
 * Runs the shared course of a flower game: draw the flowers, match the picked ones, then let a tap
 * on the spoon play the closing movements. A touch is offered to the flower check and then to the
 * spoon check, and each first asks whether the armature is in the right state. Subclasses decide
 * when flowers may be picked and how one travels; playAddFlowerAnimation must also bring the
 * armature to recipe.spoonMovement after the last flower, or the spoon never answers. From there
 * the armature's movement events lead to gameComplete.
 */
#include "Classes/levels/minigames/beauty/FlowerJarPopup.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kKindCount = 6;
constexpr int kDoneEffectZ = 10;
constexpr float kFlightSeconds = 0.15f;
constexpr float kStirSoundDelay = 1.3f;

}  // namespace

FlowerJarPopup::FlowerJarPopup(const FlowerJarRecipe& recipe) : MiniGamePopup(recipe.frame), recipe(recipe) {}

// ---- The draw

void FlowerJarPopup::initUI() {
  std::vector<int> kinds;
  // Six distinct numbers from 0 to 5 are every kind once, so each flower asked for is sure to be
  // among the choices.
  randomDistinctInts(kKindCount, 0, kKindCount - 1, kinds);

  MathUtil::randomShuffleStdVector(kinds);
  for (int i = 0; i < kFlowersAskedFor; ++i) {
    if (Bone* target = showFlower(formatText("perfume_flower_%d", i + 1), kinds[i], "can't find Flower Bone"))
      targets.push_back(target);
  }
  // Shuffled again so that the order of the choices tells nothing about the targets. If kinds
  // becomes 4, 0, 5, 2, 1, 3, both bones of choice 1 show kind 4.
  MathUtil::randomShuffleStdVector(kinds);
  for (int i = 0; i < kKindCount; ++i) {
    constexpr const char* kMissingChoice = "can't find flowerBone";
    if (Bone* choice = showFlower(formatText("choice%d_1", i + 1), kinds[i], kMissingChoice))
      choices.push_back(choice);
    showFlower(formatText("choice%d_2", i + 1), kinds[i], kMissingChoice);
  }
}

Bone* FlowerJarPopup::showFlower(const std::string& boneName, int kind, const char* whenMissing) {
  Bone* bone = mainArmature->findBone(boneName);
  if (!bone) {
    logAssert(whenMissing);
    return nullptr;
  }
  bone->setDisplayIndex(kind);
  return bone;
}

// ---- Picking flowers

bool FlowerJarPopup::onTouchBegan(const Touch& touch) {
  checkFlowerTouch(touch.location);
  checkSpoonTouch(touch.location);
  return false;
}

void FlowerJarPopup::checkFlowerTouch(Vec2 point) {
  if (!isWaitingForFlower()) return;
  const auto touched = std::ranges::find_if(
      choices, [point](const Bone* bone) { return NodraHelper3::isPointInBone(bone, point); });
  if (touched != choices.end()) onFlowerTouched(**touched);
}

// Matches by display index against the targets still open. A picked flower has lost its target, so
// touching it again counts as a wrong choice.
void FlowerJarPopup::onFlowerTouched(Bone& choice) {
  const int kind = choice.displayIndex();
  const auto target = std::ranges::find(targets, kind, &Bone::displayIndex);
  if (target == targets.end()) {
    audio().playEffect(kWrongChoiceSound);
    return;
  }
  audio().playEffect(kPickedSound);
  audio().playEffect("sounds/public/drop.mp3");
  logDebug("current select index: %d", kind);
  // Goes up before the animation, because subclasses build bone names from it, and the first
  // flower is number 1.
  ++addedFlowerCount;
  playAddFlowerAnimation(kind, choice);
  flowerTouchAnimation(**target, false);
  flowerTouchAnimation(choice, true);
  if (Bone* tick = mainArmature->findBone((*target)->name() + "_tick")) tick->setDisplayIndex(0);
  // Comes last, since erasing invalidates the iterator that the pulse and the tick still need.
  targets.erase(target);
}

// `from` is a world point, and `parent` decides the space of the flight. If the copy or `to` is
// missing, `landed` isn't called, so the course of the game must not depend on it.
void FlowerJarPopup::flyFlower(const Bone* flower, Node& parent, int z, Vec2 from, const Bone* to,
                               float endScale, Callback<void()> landed) {
  const Ref<Sprite> copy = NodraHelper3::getNewDisplaySprite(flower);
  if (!copy || !to) return;
  copy->setPosition(parent.toLocal(from));
  parent.addChild(copy, z);
  const Vec2 end = parent.toLocal(NodraHelper3::getNodeCenterWorld(to));
  copy->run(sequence(together(moveTo(kFlightSeconds, end), scaleTo(kFlightSeconds, endScale)),
                     call(std::move(landed)), removeSelf()));
}

void FlowerJarPopup::flowerTouchAnimation(Bone& flower, bool hide) const {
  const auto& [scale, seconds, fadeSeconds] = recipe.pulse;
  std::vector<Action> steps = actionList(scaleTo(seconds, scale), scaleTo(seconds, 1));
  // The fade waits for the pulse to end: with 0.3 seconds each way and a fade of 1, the flower is
  // gone after 1.6 seconds.
  if (hide) steps.push_back(fadeOut(fadeSeconds));
  flower.run(sequence(std::move(steps)));
}

// ---- The spoon

void FlowerJarPopup::checkSpoonTouch(Vec2 point) {
  if (!isWaitingForSpoon() || !NodraHelper3::isPointInBone(mainArmature->bone("spoon_1"), point)) return;
  audio().playEffect(kPickedSound);
  if (!recipe.stirSound.empty())
    QVActionManager::delayPlaySoundEffect(this, recipe.stirSound, kStirSoundDelay);
  mainArmature->playInOrder(recipe.spoonMovements);
  mainArmature->onMovementEvent = [this](Armature&, MovementEvent event, const std::string& movement) {
    onSpoonMovement(event, movement);
  };
}

void FlowerJarPopup::onSpoonMovement(MovementEvent event, const std::string& movement) {
  const FlowerJarRecipe::Cue& cue = recipe.cue;
  // Tested before the return below because a cue may hang on either kind of event: the mask's
  // follows the start of a movement, the perfume's the completion of one.
  if (event == cue.event && movement == cue.movement)
    QVActionManager::delayPlaySoundEffect(this, cue.sound, cue.delay);
  if (event != MovementEvent::Complete) return;
  logDebug("use spoon: %s", movement.c_str());
  if (movement == recipe.finalMovement) gameComplete();
}

void FlowerJarPopup::gameComplete() {
  mainArmature->onMovementEvent = {};
  const Vec2 jar = NodraHelper3::getNodeCenterWorld(mainArmature->bone(recipe.jarBone));
  QVActionManager::playToolDoneEffectAt(this, jar, kDoneEffectZ);
  reportCompletion();
}
