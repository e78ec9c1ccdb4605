/*
 * Works out the next gesture for decorating a food by comparing what it shows with what is wanted.
 * decorate() finds the first category whose bone shows another item and leaves it to takeItem(),
 * which changes the category, scrolls or taps. Nothing is remembered between calls, so an
 * unfinished step is simply chosen again.
 */
#include "tests/autoplay/Decorating.h"

#include "tests/autoplay/Looking.h"

namespace {

// Whether the food, or one of the cakes on it, shows that item.
bool wears(QVArmature& food, const std::string& boneName, int tag) {
  const Armature* wearer = armatureShowing(food, boneName);
  return wearer && wearer->bone(boneName)->displayIndex() == tag;
}

Move takeItem(SecondSelectUILayer& picker, const std::string& what, int category, int tag) {
  ScrollView& row = *picker.getScrollView();
  // Boxes measured during a movement would be out of date when the finger arrives.
  if (picker.hasActions() || row.isScrolling()) return std::nullopt;
  if (picker.getCurrentCategory() != category)
    return tapOn("look at " + what, picker.getCategories().at(category - 1));

  const Node* item = picker.getItems().at(tag - 1);
  const Rect window = boxOf(row);
  if (window.contains(centreOf(*item))) return tapOn("choose " + what, item);
  // Pulls against the item's side: in a window 300 wide, an item to the right gives -100. Several
  // calls may be needed.
  const Vec2 pull{std::copysign(window.size.width / 3, window.centre().x - centreOf(*item).x), 0};
  return dragThrough("scroll to " + what, {window.centre(), window.centre() + pull});
}

}  // namespace

Move decorate(FoodPopup& popup, const std::string& food, const std::array<int, 3>& tags) {
  const bool isFlying = std::ranges::any_of(
      popup.children(), [](const Ref<Node>& child) { return dynamic_cast<Sprite*>(child.get()) != nullptr; });
  if (!popup.getPicker() || isFlying) return std::nullopt;

  for (int category = 1; category <= std::ssize(tags); ++category) {
    const std::string& boneName = popup.getDecorations().bones.at(category - 1);
    const int tag = tags.at(category - 1);
    if (!wears(*popup.getProduct(), boneName, tag))
      return takeItem(*popup.getPicker(), boneName, category, tag);
  }
  return tapOn("hand over the " + food, popup.getCloseBone());
}
