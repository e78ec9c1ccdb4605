// Combing Ivy's hair: the tangle fades a little with every move of the comb.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class CombHairLayer final : public MiniGamePopup {
 public:
  static Ref<CombHairLayer> create() { return make<CombHairLayer>(); }

  CombHairLayer();

  void playToolDoneEffectAt(Vec2 worldPoint) override;
  // Counts nothing: the hair is done when its tangle has faded.
  void setToolDone() {}

 private:
  void startGame() override;
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolLeaveRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void gameComplete();
};
