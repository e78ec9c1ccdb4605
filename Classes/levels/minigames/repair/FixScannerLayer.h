// The barcode scanner, close up. The player throws its cracked shade and two dead bulbs into a bin, and then
// puts in new ones.
#pragma once

#include "Classes/levels/SwipePrompt.h"
#include "Classes/levels/minigames/MiniGamePopup.h"

class FixScannerLayer final : public MiniGamePopup {
 public:
  static Ref<FixScannerLayer> create() { return make<FixScannerLayer>(); }

  FixScannerLayer();

  // The hint to turn a bulb, and the wait for the swipe that lets a paused movement go on.
  void setHintRotateGuesture(bool show, bool revise, Vec2 worldPoint);
  void startCheckGuesture();

 private:
  // The displays of a part's bone.
  enum Look { kEmpty, kBroken, kNew };

  void initUI() override;
  void startGame() override;

  bool canClose() const override { return !dragSprite; }
  bool onTouchBegan(const Touch& touch) override;
  bool checkTargetTouch(Vec2 worldPoint);
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void restoreTouchTargetWithState(Look look);
  void playTrushAnimation();
  void onAshbinMovement(MovementEvent event, const std::string& movement);

  void offerTool(std::string_view name) const;
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  void onGameCompleteAnimation() { gameComplete(); }
  void gameComplete() { reportCompletion(); }

  Ref<SwipePrompt> hintLayer = SwipePrompt::create();
  Ref<Armature> ashbinArmature;
  Ref<Sprite> dragSprite;  // the broken part in hand
  Bone* touchedBone = nullptr;
  int trashCount = 0;
  int placedCount = 0;
};
