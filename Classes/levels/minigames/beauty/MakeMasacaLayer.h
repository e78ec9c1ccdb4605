// The mascara falls apart. The player puts its four parts back in their places, and one swipe tries it out.
#pragma once

#include "Classes/levels/minigames/repair/ReassemblyPopup.h"

class MakeMasacaLayer final : public ReassemblyPopup {
 public:
  static Ref<MakeMasacaLayer> create() { return make<MakeMasacaLayer>(); }

  MakeMasacaLayer();

 private:
  void onBrokenUp() override;
  void onAllPartsPlaced() override;
  void gameComplete();
};
