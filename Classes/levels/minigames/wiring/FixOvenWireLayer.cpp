/*
 * Fades in each joined wire and counts it when its fade is over, so the game ends only after the
 * fourth has fully appeared.
 */
#include "Classes/levels/minigames/wiring/FixOvenWireLayer.h"

namespace {

constexpr int kWireCount = 4;
constexpr float kFadeStep = 40;

}  // namespace

void FixOvenWireLayer::joinWire(Bone& start) {
  // The count rises at the end of a fade, so at 3 the wire now joined is the last, and no more
  // touches are needed.
  if (connectedCount == kWireCount - 1) setTouchEnable(false);
  Bone* wire = start.parentBone();
  fadeBoneAuto(
      wire, kFadeStep, [this, wire] { onTargetBoneFadeDone(*wire); }, false);
}

void FixOvenWireLayer::onTargetBoneFadeDone(const Bone& wire) {
  playToolDoneEffectAt(wire.toWorld({}));
  if (++connectedCount == kWireCount) gameComplete();
}
