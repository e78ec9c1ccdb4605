// The picker of decorations: a bar of categories over a scrolling row of the chosen category's items. Its
// pictures are the sprite frames "<prefix><category>.png" and "<prefix><category>_item_<tag>.png".
#pragma once

#include <string>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

class SecondSelectUILayer final : public Layer {
 public:
  // Empty when its layout cannot be loaded.
  static Ref<SecondSelectUILayer> create() { return make<SecondSelectUILayer>(); }

  bool init() override;

  // The layout says which buttons there are, whatever the count.
  void loadCategory(const std::string& prefix, int count);
  void loadItem(int category) { reloadItem(category); }
  void reloadCategory();
  void reloadItem(int category);

  // Drops it by a screen's height, once.
  void playEnterAnim();
  // It has no exit of its own: it goes with the popup that holds it.
  void playExitAnim() {}
  // From now on it takes no touches.
  void close() {
    root->setEnabled(false);
    playExitAnim();
  }

  int getCategoryCount() const { return categoryCount; }
  int getCurrentCategory() const { return currentCategory; }
  std::vector<Button*> getCategories() const;
  std::vector<Button*> getItems() const;
  ScrollView* getScrollView() const { return dynamic_cast<ScrollView*>(itemBox); }

  Callback<void()> shownCallback;  // at the end of `playEnterAnim`
  // An owner may set it; as the picker has no exit of its own, it is never called.
  Callback<void()> exitCallback;
  Callback<void(Node& item, int category)> categoryItemCallback;

 private:
  void itemTouchEvent(Widget& sender, TouchPhase phase);
  void categoryTouchEvent(Widget& sender, TouchPhase phase);

  Ref<Layout> root;
  Widget* itemBox = nullptr;
  Widget* categoryBox = nullptr;
  bool entered = false;
  std::string categoryPrefix;
  int categoryCount = 0;
  int currentCategory = 1;
};
