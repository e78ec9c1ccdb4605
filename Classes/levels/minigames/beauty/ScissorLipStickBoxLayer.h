// A present tied with four laces. The player cuts each with the scissors and taps the box, and out comes the
// lipstick.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class ScissorLipStickBoxLayer final : public MiniGamePopup {
 public:
  static Ref<ScissorLipStickBoxLayer> create() { return make<ScissorLipStickBoxLayer>(); }

  ScissorLipStickBoxLayer();

  // Whether the box waits to be opened, and the point lies on it.
  bool checkBoxTouch(Vec2 worldPoint) const;
  // Counts nothing: the present opens when its four laces are cut.
  void setToolDone() {}

 private:
  void startGame() override;
  void initTool();
  void onToolEnterRect(SpaTool& scissors, const std::string& rectName, Vec2 point) override;
  void onToolLeaveRect(SpaTool& scissors, const std::string& rectName, Vec2 point) override;
  void onLaceCut(SpaTool& scissors, Bone& lace);
  bool onTouchBegan(const Touch& touch) override;
  void gameComplete();
};
