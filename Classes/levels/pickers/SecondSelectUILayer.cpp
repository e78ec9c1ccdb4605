/*
 * Shows pictures for a prefix and passes taps on to its owner. `init` gives the buttons of each
 * box one shared handler, and the tag of a button tells which one was tapped. `loadCategory` must
 * come before pictures are expected, because the stored prefix goes into each frame name. A tap on
 * a category changes `currentCategory` and reloads the row; a tap on an item hands the item and
 * that category to `categoryItemCallback`.
 */
#include "Classes/levels/pickers/SecondSelectUILayer.h"

#include <functional>

#include "Classes/AudioHelper.h"
#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr float kSweepDelay = 0.2f;
constexpr float kSweepSeconds = 0.5f;

// The first move goes by `kDrop - kRebound`, which is -960 - 150 = -1110, and the second comes
// back up by 150, so the picker ends 960 below its start.
constexpr Vec2 kDrop{0, -960};
constexpr Vec2 kRebound{0, 150};
constexpr float kDropSeconds = 0.5f;
constexpr float kReboundSeconds = 0.2f;

}  // namespace

bool SecondSelectUILayer::init() {
  root = Layout::load("ui/second_ui_select.ExportJson");
  if (!root) return false;
  addChild(root);
  itemBox = requireWidget(root.get(), "choicebox");
  categoryBox = requireWidget(root.get(), "choicebox_1");

  NodraHelper3::addTouchEventToChildButtons(itemBox,
                                            std::bind_front(&SecondSelectUILayer::itemTouchEvent, this));
  NodraHelper3::addTouchEventToChildButtons(categoryBox,
                                            std::bind_front(&SecondSelectUILayer::categoryTouchEvent, this));
  if (ScrollView* row = getScrollView()) row->setScrollBar(false);
  return true;
}

std::vector<Button*> SecondSelectUILayer::getCategories() const {
  return childrenOfKind<Button>(categoryBox);
}

std::vector<Button*> SecondSelectUILayer::getItems() const {
  return childrenOfKind<Button>(itemBox);
}

void SecondSelectUILayer::loadCategory(const std::string& prefix, int count) {
  categoryPrefix = prefix;
  categoryCount = count;
  reloadCategory();
  // Items come after the prefix is stored. On a first call `currentCategory` is 1; later calls
  // keep the category that was last tapped.
  loadItem(currentCategory);
}

void SecondSelectUILayer::reloadCategory() {
  for (Button* category : getCategories()) {
    category->loadFrame(formatText("%s%d.png", categoryPrefix.c_str(), category->tag()));
  }
}

void SecondSelectUILayer::reloadItem(int category) {
  for (Button* item : getItems()) {
    // With the prefix "a_", category 2 and an item tagged 3 this loads "a_2_item_3.png".
    item->loadFrame(formatText("%s%d_item_%d.png", categoryPrefix.c_str(), category, item->tag()));
  }

  // The new items sweep by, which shows that there are more of them than fit.
  ScrollView* row = getScrollView();
  // A box that is no scroll view still has its new pictures by now; it only goes without the
  // sweep.
  if (!row) return;
  row->jumpTo(ScrollEnd::Right);
  QVActionManager::delayCallFunction(
      this, kSweepDelay, [row] { row->scrollTo(ScrollEnd::Left, kSweepSeconds, kScrollSlowingDown); });
}

void SecondSelectUILayer::categoryTouchEvent(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  currentCategory = sender.tag();
  reloadItem(currentCategory);
  logDebug("categoryTouchEvent");
}

void SecondSelectUILayer::itemTouchEvent(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  audio().playEffect(kPickedSound);
  categoryItemCallback(sender, currentCategory);
}

void SecondSelectUILayer::playEnterAnim() {
  // `std::exchange` gives back the old value while setting the flag, so a second call leaves
  // before the sound and the move.
  if (std::exchange(entered, true)) return;
  AudioHelper::getInstance()->playSound(kPopUpOpenSound, false);
  root->run(sequence(moveBy(kDropSeconds, kDrop - kRebound), moveBy(kReboundSeconds, kRebound),
                     call([this] { shownCallback(); })));
}
