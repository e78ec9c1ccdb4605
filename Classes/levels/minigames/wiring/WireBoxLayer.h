// A box whose cover is held by four nails. Each is turned out with the screwdriver and a swipe, and drops
// into a plate; then a tap opens the cover.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class WireBoxLayer final : public MiniGamePopup {
 public:
  static Ref<WireBoxLayer> create() { return make<WireBoxLayer>(); }

  WireBoxLayer();

 private:
  void startGame() override;
  bool canClose() const override { return !unscrewing; }

  void onToolDown(SpaTool& /*tool*/, Vec2 /*point*/) override {}
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onNailMoved(Bone& nail, const std::string& movement);
  void addNailInPlate();

  bool onTouchBegan(const Touch& touch) override;
  bool checkWireBoxCoverTouch(Vec2 worldPoint);

  int nailCount = 0;
  bool unscrewing = false;
};
