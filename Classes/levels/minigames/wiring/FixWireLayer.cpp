/*
 * Keeps one armature for each wire, stopped at its own movement and stored under that movement's
 * name. A joined wire plays its armature and adds to the count of its colour; a full colour lights
 * its lamp, and the last lamp completes the game.
 */
#include "Classes/levels/minigames/wiring/FixWireLayer.h"

namespace {

constexpr const char* kColours[] = {"green", "red", "blue"};
constexpr int kWiresPerColour = 2;
constexpr int kWireCount = kWiresPerColour * std::ssize(kColours);
constexpr int kWiresZ = 10;
constexpr int kLampLit = 0;

}  // namespace

void FixWireLayer::initUI() {
  for (int movement = 1; movement <= kWireCount; ++movement) {
    const Ref<Armature> wire = Armature::create("SecondaryMenu_2");
    wire->playAndStop(movement);
    wire->setName(wire->movementName());
    mainArmature->addChild(wire, kWiresZ + movement);
    wireArmatures.emplace(wire->name(), wire);
    logDebug("lWire:%s", wire->name().c_str());
  }
  // The base version makes the hint armature that its `startGame` plays, so it must still be
  // called.
  WireTracingPopup::initUI();
}

void FixWireLayer::joinWire(Bone& start) {
  playWire(start.name());
  for (const char* colour : kColours) {
    if (start.name().find(colour) == std::string::npos) continue;
    // A colour not yet in the map starts at 0. The first red wire makes its count 1, and the
    // second makes it 2 and lights the red lamp.
    if (++colorCounts[colour] == kWiresPerColour) onColorWireDone(colour);
  }
}

void FixWireLayer::playWire(const std::string& name) {
  const auto found = wireArmatures.find(name);
  if (found == wireArmatures.end()) return logAssert("there is no wire named " + name);
  found->second->play(name);
  logDebug("onWireConnected");
  playToolDoneEffectOnBone(name + "_good", *found->second);
}

void FixWireLayer::onColorWireDone(const std::string& colour) {
  if (Bone* lamp = mainArmature->bone("light_" + colour)) lamp->setDisplayIndex(kLampLit);
  mainArmature->playAndStop("WirePanel");
  if (++litCount == std::ssize(kColours)) gameComplete();
}
