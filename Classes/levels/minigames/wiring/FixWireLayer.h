// A panel of six wires in three colours, each traced from its plug. Both wires of a colour light its lamp,
// and the third lamp wins the game.
#pragma once

#include <map>

#include "Classes/levels/minigames/wiring/WireTracingPopup.h"

class FixWireLayer final : public WireTracingPopup {
 public:
  static Ref<FixWireLayer> create() { return make<FixWireLayer>(); }

  FixWireLayer() : WireTracingPopup("WirePanel", false, TracedFrom::FirstEnd) {}

 private:
  void initUI() override;
  void joinWire(Bone& start) override;
  void playWire(const std::string& name);
  void onColorWireDone(const std::string& colour);

  std::map<std::string, Ref<Armature>> wireArmatures;  // by movement, which is named as the wire's first end
  std::map<std::string, int> colorCounts;
  int litCount = 0;
};
