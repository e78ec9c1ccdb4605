// A present tied with a ribbon. Swipes undo the ribbon, a tap opens the box, and another takes the lipstick
// out. Its opener loads `kFiles` first.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class LipStickBoxLayer final : public MiniGamePopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/ribbon_box/SecondaryMenu_gift.ExportJson",
                                                      "levels/public/common.ExportJson"};
  static constexpr const char* kBoxBone = "SecondaryMenu_gift_box_03";
  static constexpr const char* kLipstickBone = "SecondaryMenu_gift_lipstick_01";

  static Ref<LipStickBoxLayer> create() { return make<LipStickBoxLayer>(); }

  LipStickBoxLayer();

  bool isBoxTappable() const { return boxTappable; }
  bool isLipstickTappable() const { return lipstickTappable; }

  // Nothing calls it: the player unties the ribbon and opens the box by hand, with no tool.
  static void initTools() {}

 private:
  void initUI() override;
  void startGame() override;
  void showSlideHint();
  void awaitSwipe();
  void gestureCallBack() override;
  void onRibbonUndone();
  bool onTouchBegan(const Touch& touch) override;
  bool checkClickBone(Vec2 worldPoint, const std::string& boneName) const;
  void onBoxTouched();
  void onLipstickTouched();
  void gameComplete();

  Ref<Armature> slideHint;
  bool boxTappable = false;
  bool lipstickTappable = false;
};
