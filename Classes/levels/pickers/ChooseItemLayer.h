// The side panel from which the player picks an item. It slides in from the left with a scrolling list; its
// owner makes the items, says whether a tapped one is taken, and hides the panel when it reports closing.
#pragma once

#include <string>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

class ChooseItemLayer final : public Layer {
 public:
  // Empty when its layout cannot be loaded.
  static Ref<ChooseItemLayer> create() { return make<ChooseItemLayer>(); }

  bool init() override;

  // Replaces the items by `count` new ones, `gap` apart: "<prefix>1.png" and on, tagged from 1.
  void loadItem(const std::string& prefix, int count, int gap);
  void show(bool animated);
  // From now on it takes no touches.
  void hide(bool animated);

  // Shown, or sliding in.
  bool isOpen() const { return hearsTouches(); }
  bool hasAcceptedItem() const { return acceptedTag != kNoTag; }
  // Top first.
  std::vector<Node*> getItems() const;
  ScrollView* getScrollView() const { return itemScrollView; }
  Widget* getCloseButton() const;

  Callback<Ref<Node>(const std::string& image)> onItemInit;
  Callback<void(Button* item)> itemCreatedCallback;  // null for an item that is no button
  Callback<bool(Node& item)> itemSelectCallback;     // true takes the item
  // On closing: first whether an item was taken since the last time, then, if so, the tag of the last one.
  Callback<void(bool itemAccepted)> panelClosedCallback;
  Callback<void(int tag)> itemConfirmedCallback;

 private:
  void addItem(const std::string& itemName, int tag, Vec2 place);
  void touchEvent(Widget& sender, TouchPhase phase);
  void reportClosing();
  void slideTo(Vec2 place, const char* sound, bool animated);

  Widget* panelContainer = nullptr;
  ScrollView* itemScrollView = nullptr;
  int acceptedTag = kNoTag;
};
