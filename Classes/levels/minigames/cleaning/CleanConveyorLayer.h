// The check-out's belt, close up. The player sprays each of five spots, and then rubs it away with the towel.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class CleanConveyorLayer final : public MiniGamePopup {
 public:
  static Ref<CleanConveyorLayer> create() { return make<CleanConveyorLayer>(); }

  CleanConveyorLayer();

 private:
  void startGame() override;

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& spot, Vec2 point) override;
  void spray(const std::string& spot);
  void handOverToTowel(const std::string& spot);
  void onToolMoveInRect(SpaTool& tool, const std::string& spot, Vec2 point) override;

  void gameComplete();

  int cleanedCount = 0;
};
