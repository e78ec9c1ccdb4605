// The oven's four wires. Each is traced from either end and then fades in, as the parent bone of its ends.
#pragma once

#include "Classes/levels/minigames/wiring/WireTracingPopup.h"

class FixOvenWireLayer final : public WireTracingPopup {
 public:
  static Ref<FixOvenWireLayer> create() { return make<FixOvenWireLayer>(); }

  FixOvenWireLayer() : WireTracingPopup("Default", true, TracedFrom::EitherEnd) {}

 private:
  void joinWire(Bone& start) override;
  void onTargetBoneFadeDone(const Bone& wire);

  int connectedCount = 0;  // wires that have wholly faded in
};
