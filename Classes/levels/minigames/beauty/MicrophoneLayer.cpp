/*
 * Runs a drag game whose progress is the list `knobs`. A touch picks one of them as `heldKnob`,
 * moves slide it along its track and refresh its lamp, and letting go on the mark drops it from
 * the list; the empty list ends the game. Knobs sit in the armature's space while touches and bone
 * places are in the world, so places are converted before they are set or compared.
 */
#include "Classes/levels/minigames/beauty/MicrophoneLayer.h"

#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"

namespace {

enum Lamp { kOnMark, kOffMark };

constexpr const char* kArmature = "SecondaryMenuMicrophone";
constexpr int kKnobCount = 6;
// In the armature's units: a knob 12 away still counts, one 12.5 away does not.
constexpr float kMarkReach = 12;
constexpr int kKnobZ = 100;
constexpr int kHintZ = 200;

}  // namespace

MicrophoneLayer::MicrophoneLayer()
    : MiniGamePopup({.armature = kArmature, .keepsPlaying = true, .inContentNode = false}) {}

void MicrophoneLayer::initUI() {
  mainArmature->pauseAnimation();  // the stage only plays while a knob is held
  hintArmature = Armature::create(kArmature);
  hintArmature->play("DefaultHint");
  mainArmature->addChild(hintArmature, kHintZ);
}

void MicrophoneLayer::onExit() {
  // The noise loops, so it would play on if the popup went in the middle of a drag.
  stopNoise();
  MiniGamePopup::onExit();
}

void MicrophoneLayer::initTools() {
  for (int number = 1; number <= kKnobCount; ++number) {
    const std::string name = formatText("target_pos_%d", number);
    if (!mainArmature->bone(name + "_begin") || !mainArmature->bone(name + "_end")) continue;
    const Ref<Sprite> knob = NodraHelper3::getNewDisplaySprite(mainArmature->bone(name));
    if (!knob) {
      logProblem("The bone %s shows no picture", name.c_str());
      continue;
    }
    knob->setName(name);
    knob->setPosition(mainArmature->toLocal(placeOf(name + "_begin")));
    mainArmature->addChild(knob, kKnobZ);
    knobs.push_back(knob.get());
  }
}

// ---- A knob in the hand

bool MicrophoneLayer::onTouchBegan(const Touch& touch) {
  heldKnob = checkSpriteTouch(touch.location);
  if (!heldKnob) return false;
  if (hintArmature) std::exchange(hintArmature, nullptr)->removeFromParent();
  mainArmature->resumeAnimation();
  return true;
}

void MicrophoneLayer::onTouchMoved(const Touch& touch) {
  // Starts with the first move, not the touch; the id keeps later moves from starting more loops.
  if (noiseId == 0) noiseId = audio().playEffect("sounds/0007/soundnoise.mp3", true);
  heldKnob->setPosition(mainArmature->toLocal(getTargetPosition(heldKnob->name(), touch.location.y)));
  checkButtonPosition(*heldKnob);
}

void MicrophoneLayer::onTouchEnded(const Touch& /*touch*/) {
  if (checkButtonPosition(*heldKnob)) onButtonCheckDone(*heldKnob);
  heldKnob = nullptr;
  mainArmature->pauseAnimation();
  stopNoise();
}

void MicrophoneLayer::stopNoise() {
  if (noiseId != 0) audio().stopEffect(std::exchange(noiseId, 0));
}

// ---- Tracks and marks

Sprite* MicrophoneLayer::checkSpriteTouch(Vec2 worldPoint) const {
  const auto hit = std::ranges::find_if(
      knobs, [worldPoint](const Sprite* knob) { return NodraHelper3::isPointInNode(knob, worldPoint); });
  return hit == knobs.end() ? nullptr : *hit;
}

// Only the height decides, and the end must lie above the beginning. With heights 100 and 300, a
// finger at 150 gives a quarter of the way. The early returns also rule out a division by zero.
Vec2 MicrophoneLayer::getTargetPosition(const std::string& knobName, float y) const {
  const Vec2 begin = placeOf(knobName + "_begin");
  const Vec2 end = placeOf(knobName + "_end");
  if (y >= end.y) return end;
  if (y <= begin.y) return begin;
  return mix(begin, end, (y - begin.y) / (end.y - begin.y));
}

Vec2 MicrophoneLayer::placeOf(const std::string& boneName) const {
  return NodraHelper3::getNodeCenterWorld(mainArmature->bone(boneName));
}

bool MicrophoneLayer::checkButtonPosition(const Sprite& knob) {
  const float away = distance(knob.position(), mainArmature->toLocal(placeOf(knob.name())));
  logDebug("lDistance: %.f", away);
  Bone* lamp = mainArmature->bone(knob.name() + "_display");
  if (!lamp) return false;
  const bool onMark = away <= kMarkReach;
  // The lamp still shows the old state here, so the sound marks an arrival and is not repeated
  // while the knob stays.
  if (onMark && lamp->displayIndex() != kOnMark) audio().playEffect("sounds/0007/soundsuccess.mp3");
  lamp->setDisplayIndex(onMark ? kOnMark : kOffMark);
  return onMark;
}

// A set knob leaves the list but not the picture, so it cannot be grabbed again.
void MicrophoneLayer::onButtonCheckDone(Sprite& knob) {
  std::erase(knobs, &knob);
  if (knobs.empty()) gameComplete();
}

void MicrophoneLayer::gameComplete() {
  playCompletionEffectOnArmature();
  reportCompletion();
}
