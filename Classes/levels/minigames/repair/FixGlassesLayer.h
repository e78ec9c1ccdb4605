// Mending the oven's pane: its four shards go back into their places, and glue is rubbed onto seven spots
// along the cracks.
#pragma once

#include "Classes/levels/minigames/repair/ReassemblyPopup.h"

class FixGlassesLayer final : public ReassemblyPopup {
 public:
  static Ref<FixGlassesLayer> create() { return make<FixGlassesLayer>(); }

  FixGlassesLayer();

 private:
  void onAllPartsPlaced() override;
  void initGlue();

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  void onAllGlueWorkDone();
  void gameComplete();
};
