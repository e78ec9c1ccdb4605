// Cleaning the dresser: four stains to spray and to wipe. Its opener loads `kFiles` first.
#pragma once

#include "Classes/levels/minigames/cleaning/SprayAndWipePopup.h"

class CleanDresserLayer final : public SprayAndWipePopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/dresser/SecondaryMenu.ExportJson"};

  static Ref<CleanDresserLayer> create() { return make<CleanDresserLayer>(); }

  CleanDresserLayer();

 private:
  void onAllSpotsWiped() override;
  void gameComplete();
};
