// The first step of the cupcake and of the donut: five ingredients go into a bowl, in any order, and are
// stirred to a batter. It lies inside the popup of the food, and cannot be closed apart from it.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class StirPasteLayer final : public MiniGamePopup {
 public:
  static Ref<StirPasteLayer> create() { return make<StirPasteLayer>(); }
  // Puts one into the content node of a popup. When the batter is done, it calls `next` and goes.
  static void embedIn(Node& content, Callback<void()> next);

  StirPasteLayer();

 private:
  void initUI() override;
  void startGame() override;
  void initTool();
  void addIngredient(SpaTool& tool, const std::string& place);
  void setToolDone();
  void spoonToolAppear();
  void finishStirring(SpaTool& spoon);

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolLeaveRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  Ref<Armature> plate;
  Ref<Armature> bowl;
  int ingredientsDone = 0;
  int stirMoves = 0;  // since the batter last changed
};
