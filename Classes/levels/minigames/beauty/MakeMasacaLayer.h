// The mascara falls apart. The player puts its four parts back in their places, and one swipe tries it out.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class MakeMasacaLayer final : public MiniGamePopup {
 public:
  static Ref<MakeMasacaLayer> create() { return make<MakeMasacaLayer>(); }

  MakeMasacaLayer();

 private:
  void startGame() override;
  void initTool();
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void setToolDone();
  void gameComplete();

  int placedParts = 0;
};
