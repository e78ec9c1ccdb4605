// Level 2, the check-out. The player gives the printer its paper, mends the scanner and cleans the belt, then
// scans eight products into a bag and pays for them.
#pragma once

#include "Classes/levels/LevelScript.h"

class CleanConveyorLayer;
class FixScannerLayer;
class SettleAccountsLayer;

class Level2 final : public LevelScript {
 public:
  static Ref<Level2> create() { return make<Level2>(); }

  Level2();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Zooms in on a node, and out again.
  void scaleToTargetNode(const Node& node);
  void resetView();
  void setToolVisiable(int index);
  static bool checkEngineHoodTouch(Vec2 /*worldPoint*/) { return false; }
  static bool checkEngineStickTouch(Vec2 /*worldPoint*/) { return false; }

 private:
  bool initDisplay();
  Ref<Armature> addPart(const std::string& movement);
  bool initTools();
  void enableTool(int index);
  void setMoneyDisplay(int amount);
  // Ivy keeps a mood, and goes back to it after a reaction.
  void setIvyMood(const char* movement);
  void letIvyReact(const char* movement);

  void onTipsLayerClosed(CoverLayer* cover) override;
  void onGameStartAnimation();
  void breakScanner();

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  void loadPaper(SpaTool& paper);
  void onPaperLoaded(SpaTool& paper);
  void showFixScannerLayer();
  void onFixScannerDone();
  void showCleanConveyorLayer();
  void onCleanConveyorDone();

  void openBag(SpaTool& bag);
  void startShowConveyorItem();
  void initTouchEvent();
  bool onItemTouchBegan(const Touch& touch);
  void onItemTouchMoved(const Touch& touch);
  void onItemTouchEnded(const Touch& touch);
  void scan(Sprite& copy);
  void onItemPutIntoShopBag(Sprite& copy);
  void onItemBagged();
  void updateTotalMoney(float seconds);

  void showSettleAccountsLayer();
  void onSettleAccountsDone();
  void onReceiptPrinted();

  void playFinishEffect() override;

  // Each is a child of `modelArmature`, the counter, and plays the movements of one thing on it.
  Ref<Armature> conveyorArmature;
  Ref<Armature> scannerArmature;
  Ref<Armature> bagArmature;
  Ref<Armature> receiptArmature;
  Ref<Armature> lightArmature;
  Ref<Armature> laserArmature;
  Ref<TextWidget> priceText;
  Armature* ivy = nullptr;
  const char* ivyMood = "idle";

  PopupSlot<FixScannerLayer> fixScannerLayer;
  PopupSlot<CleanConveyorLayer> cleanConveyorLayer;
  PopupSlot<SettleAccountsLayer> settleAccountsLayer;

  // A product is the display index that shows it on the belt, from 1.
  std::vector<int> products;  // those still to come, the next first
  Ref<Sprite> draggedProduct;
  int draggingFinger = 0;
  float scanDistance = 0;
  int bagItemCount = 0;
  int countedTotal = 0;
  int pendingMoney = 0;  // in the bag, but not yet counted onto the display
};
