/*
 * Lets a finger trace a wire from one end bone to its partner and hands each finished wire to the
 * subclass through `joinWire`. A touch picks the loose end and starts the trail and its sound,
 * each move looks for the partner, and `stopTracing` clears that state after a lift as well as
 * after a join. `linkedBones` remembers the joined ends, so no wire is traced twice. The subclass
 * decides when all is done and calls `gameComplete`.
 */
#include "Classes/levels/minigames/wiring/WireTracingPopup.h"

#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"

namespace {

struct Trail {
  const char* key;  // a part of the end's name
  const char* particles;
};

constexpr Trail kTrails[] = {
    {"wire_blue_target", "particles/blueTail.plist"},
    {"wire_green_target", "particles/greenTail.plist"},
    {"wire_red_target", "particles/redTail.plist"},
    {"wire_yellow_target", "particles/yellowTail.plist"},
};

constexpr std::string_view kPartnerSuffix = "_s";
constexpr int kHintZ = 100;
constexpr int kTrailZ = 2000;
constexpr float kReportDelay = 0.3f;

}  // namespace

WireTracingPopup::WireTracingPopup(const std::string& firstMovement, bool inContentNode,
                                   TracedFrom tracedFrom)
    : MiniGamePopup({.armature = "SecondaryMenu_2",
                     .firstMovement = firstMovement,
                     .inContentNode = inContentNode,
                     .doneParticles = "particles/linesuccess.plist"}),
      tracedFrom(tracedFrom) {}

void WireTracingPopup::initUI() {
  hintArmature = Armature::create("SecondaryMenu_2");
  hintArmature->playAndStop("Hint");
  mainArmature->addChild(hintArmature, kHintZ);
}

void WireTracingPopup::startGame() {
  hintArmature->play("Hint");
}

// The popup can go away in the middle of a trace, and the electric sound would then play on
// without this.
void WireTracingPopup::onExit() {
  MiniGamePopup::onExit();
  audio().stopEffect(electricSoundId);
}

// A loose end has "target" in its name, shows a display and is not joined yet. With `FirstEnd`,
// names that end in "_s" are refused as well, so those wires can be traced in one direction only.
bool WireTracingPopup::isLooseEnd(const Bone& bone) const {
  if (bone.name().find("target") == std::string::npos || !bone.displayNode()) return false;
  if (tracedFrom == TracedFrom::FirstEnd && bone.name().ends_with(kPartnerSuffix)) return false;
  return !linkedBones.contains(&bone);
}

// Works from either end: "wire_red_target" gives "wire_red_target_s", and that gives
// "wire_red_target" again.
Bone* WireTracingPopup::partnerOf(const Bone& end) const {
  std::string name = end.name();
  name.ends_with(kPartnerSuffix) ? name.erase(name.size() - kPartnerSuffix.size())
                                 : name.append(kPartnerSuffix);
  return mainArmature->findBone(name);
}

// ---- Tracing

bool WireTracingPopup::onTouchBegan(const Touch& touch) {
  for (const Ref<Bone>& bone : mainArmature->bones()) {
    if (!isLooseEnd(*bone) || !NodraHelper3::isPointInBone(bone.get(), touch.location)) continue;
    startBone = bone.get();
    partnerBone = partnerOf(*bone);
    // The trail is chosen by the name of `startBone`, so that must be set before this call.
    startTrail(touch.location);
    return true;
  }
  return false;
}

void WireTracingPopup::startTrail(Vec2 location) {
  // The first key found in the end's name decides the colour. An end that matches none is traced
  // without trail or sound, which is why the other methods check `trailParticle` before they use
  // it.
  for (const Trail& trail : kTrails) {
    if (startBone->name().find(trail.key) == std::string::npos) continue;
    trailParticle = ParticleSystem::create(trail.particles);
    if (trailParticle) trailParticle->setPosition(mainArmature->toLocal(location));
    mainArmature->addChild(trailParticle, kTrailZ);
    electricSoundId = audio().playEffect("sounds/0007/electric.mp3", true);
    return;
  }
}

void WireTracingPopup::onTouchMoved(const Touch& touch) {
  if (trailParticle) trailParticle->setPosition(mainArmature->toLocal(touch.location));
  if (NodraHelper3::isPointInBone(partnerBone, touch.location)) onWireConnected();
}

void WireTracingPopup::onTouchEnded(const Touch& /*touch*/) {
  stopTracing();
}

void WireTracingPopup::stopTracing() {
  if (trailParticle) std::exchange(trailParticle, nullptr)->removeFromParent();
  // The id goes back to 0, so a later stop does not name a sound that has already ended.
  audio().stopEffect(std::exchange(electricSoundId, 0));
  startBone = nullptr;
  partnerBone = nullptr;
}

void WireTracingPopup::onWireConnected() {
  // Kept as a reference because `stopTracing` clears `startBone`, while `joinWire` still needs the
  // bone.
  Bone& start = *startBone;
  // Both ends are entered, so the wire cannot be traced back from the far one. This too must
  // happen before `stopTracing` clears the pointers.
  linkedBones.insert({startBone, partnerBone});
  stopTracing();
  audio().playEffect("sounds/0007/linesuccess.mp3");
  if (hintArmature) std::exchange(hintArmature, nullptr)->removeFromParent();
  joinWire(start);
}

void WireTracingPopup::gameComplete() {
  audio().playEffect("sounds/voice/Voice_2_3.mp3");
  reportCompletionAfter(kReportDelay);
}
