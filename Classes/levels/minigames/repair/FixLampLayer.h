// A lamp gets a new bulb. Swipes turn the broken one out and the good one in, the old one goes into the bin,
// and a remote control switches the light on.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class FixLampLayer final : public MiniGamePopup {
 public:
  static Ref<FixLampLayer> create() { return make<FixLampLayer>(); }

  FixLampLayer();

  bool isRemoteReady() const { return remoteReady; }

 private:
  void initUI() override;
  void startGame() override;
  void initTool();

  void startCheckGuesture();
  void onLampMoved(const std::string& movement);
  void onBinMoved(const std::string& movement);

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void screwInGoodBulb();
  void throwAwayOldBulb();

  bool onTouchBegan(const Touch& touch) override;
  bool checkRemoteTouch(Vec2 worldPoint) const;
  Vec2 centreOf(const std::string& boneName) const;

  Ref<SpaTool> bulbTool;  // first the good bulb, then the old one
  Ref<Armature> trashArmature;
  bool remoteReady = false;
};
