// Level 1, the supermarket. Ivy wishes for eight products, one after another; the player finds each on a
// shelf that is two screens wide, and drags it into her trolley.
#pragma once

#include "Classes/levels/LevelScript.h"
#include "engine/ui/ScrollView.h"

class Level1 final : public LevelScript {
 public:
  static Ref<Level1> create() { return make<Level1>(); }

  Level1();

  bool init() override;
  void onExit() override;

  // Nothing in the game binds these.
  void scrollViewEventCallBack(ScrollView& sender, ScrollEvent event);
  static void modelMovementeCallBack(Armature& /*armature*/, MovementEvent /*event*/,
                                     const std::string& /*movement*/) {}

 private:
  // The supermarket has no tool board.
  static bool initTools() { return true; }
  bool initGameUI();
  void initStorageRackItem();

  void onTipsLayerClosed(CoverLayer* cover) override;
  void onGameStartAnimation();
  void onShopperMovement(MovementEvent event, const std::string& movement);
  void startShopping();

  // A product is the display index that shows it, 0 to 17; -1 when the list is empty.
  int getCurrentNeedIndex() const { return shoppingList.empty() ? -1 : shoppingList.front(); }
  bool hintCurrentNeedSelectTarget();
  // Pulses the shelf button that leads to the wished-for product, while it is out of sight.
  void pointAlongTheShelf();
  void updateHintCurrentNeedSelectTarget();

  void initTouchEvent();
  bool pickUp(const Touch& touch);
  void carry(const Touch& touch);
  void drop();
  bool checkIfSelectTheRightTarget(int product);
  void onStuffPutInShopingCart(Sprite& copy);
  void onTargetBackToStartPosition(Sprite& copy, Vec2 worldPoint);
  void addFinishNumber();
  void nextStuff();

  void uiButtonCallback(Widget& sender, TouchPhase phase) override;
  void showShelfButtons(bool atRightEnd);
  bool moveModelToPercentPosition(float percent);
  void stopCartSound();

  void hintTouchItemAnimation() { moveHintToTargetPosition(); }
  void moveHintToTargetPosition();
  void moveHintToStartPosition();
  void stopHintTouchItemAnimation();
  Bone* shelfBoneOf(int product) const;
  Vec2 localCentreOf(const Node* node) const;

  Ref<ScrollView> shelfScrollView = ScrollView::create();
  Ref<Armature> shelfArmature;
  Ref<Armature> shopperArmature;
  Bone* basket = nullptr;
  std::vector<int> shoppingList;  // what Ivy still wants, the present wish first
  bool gameStarted = false;

  Bone* selectedShelfBone = nullptr;
  Ref<Sprite> draggedItem;
  int draggingFinger = 0;
  Ref<Sprite> hintHand;
  EffectId cartSoundId = 0;
};
