// A conveyor belt that runs down without end and brings plates from the top: clean ones, ones with leftover
// food, and now and then a bomb. Its owner tests a rectangle against them; a hit plays the item's reaction
// and tells the owner what was hit. Items that leave the bottom go back to the pool and come again.
//
// The belt runs on two clocks of its own, one for its movement and one for the rate of new items, so that
// each can be sped up or held apart from the rest of the scene. Its owner loads the items' file,
// "blocks/CleanWork.ExportJson".
#pragma once

#include <vector>

#include "Classes/EngineApi.h"

class ScrollItemLayer final : public Node {
 public:
  // An item's tag.
  enum ItemKind { kWrongFood = 100, kBomb = 101, kRightPlate = 102 };
  static constexpr int kPoolType = 100;

  static Ref<ScrollItemLayer> create() { return make<ScrollItemLayer>(); }

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // The belt moves at once; the first item comes after `delay` seconds.
  void start(float delay);
  void stop();
  void onPause() { pause(); }
  void onResume() { resume(); }
  // Speeds the belt up by `delta`, and the rate of new items by a small part of that.
  void setSpeedScaleDelta(float delta);

  // Down a movement tick, which is as often as a frame.
  float getScrollRate() const { return scrollRate; }
  void setScrollRate(float rate) { scrollRate = rate; }
  float getm_fCreateScrollItemInterval() const { return m_fCreateScrollItemInterval; }
  // Takes effect with the next `start`.
  void setm_fCreateScrollItemInterval(float seconds) { m_fCreateScrollItemInterval = seconds; }

  // The first item in the world rectangle, in the order of their arrival, that is shown and not reacting
  // already, reacts. False when there is none.
  bool checkRectTouchEvent(const Rect& worldRect);

  void createItem(float seconds);
  void updateItem(float seconds);
  void createkConveyor();

  Callback<void(Node& plate)> rightPlateCallback;  // the picture of the plate
  Callback<void()> bombCallback;
  Callback<void()> wrongFoodCallback;

  Node& getItemsNode() const { return *itemsNode; }

 private:
  void tick(float seconds) override;
  void scrollTiles();
  void dressItem(Armature& item);

  Ref<Node> itemsNode = Node::create();
  Ref<Node> conveyorNode = Node::create();
  float scrollRate = 0;
  float m_fCreateScrollItemInterval = 0;
  Scheduler itemScheduler;
  Scheduler moveScheduler;
  std::vector<Ref<Armature>> recycleList;
  Ref<Sprite> conveyorTile1;
  Ref<Sprite> conveyorTile2;
};
