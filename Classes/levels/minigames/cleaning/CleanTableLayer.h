// Cleaning the workbench: four stains to spray and to wipe, and four scratches that a polish takes away.
#pragma once

#include "Classes/levels/minigames/cleaning/SprayAndWipePopup.h"

class CleanTableLayer final : public SprayAndWipePopup {
 public:
  static Ref<CleanTableLayer> create() { return make<CleanTableLayer>(); }

  CleanTableLayer();

 private:
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onSpotSprayed() override;
  void onAllSpotsWiped() override;
  void polish(SpaTool& spray, const std::string& scratch);
  void setToolDone(SpaTool& tool);
  void gameComplete();

  int cleanDoneCount = 0;
  int sprayDoneCount = 0;
  int toolsDoneCount = 0;
};
