// Cleaning the check-out's belt: five spills to spray and to wipe.
#pragma once

#include "Classes/levels/minigames/cleaning/SprayAndWipePopup.h"

class CleanConveyorLayer final : public SprayAndWipePopup {
 public:
  static Ref<CleanConveyorLayer> create() { return make<CleanConveyorLayer>(); }

  CleanConveyorLayer();

 private:
  void onAllSpotsWiped() override;
  void gameComplete();
};
