/*
 * Plays the shopping level by matching the wished product's display index with a shelf slot. It
 * makes no move until the shopper stands by and the shelf is at rest, because positions read
 * during a scroll would be out of date when the drag begins.
 */
#include "Classes/levels/Level1.h"
#include "engine/ui/ScrollView.h"
#include "tests/autoplay/Players.h"

namespace {

// Gives null if no slot shows the product, so a caller that uses the result unchecked relies on
// the wish being on the shelf.
const Bone* slotShowing(const Armature& shelf, int product) {
  for (const Ref<Bone>& bone : shelf.bones()) {
    if (bone->name().starts_with("choice_target_") && bone->displayIndex() == product) return bone.get();
  }
  return nullptr;
}

// Reads the wish from Ivy's bubble, walks along the shelf if need be, and brings the product.
Move goShopping(Level1& level) {
  const Armature* shopper = armatureShowing(level, "dialog_target");
  if (!shopper || !shopper->movementName().starts_with("Standby")) return std::nullopt;
  if (topmost<ScrollView>(level)->isScrolling()) return std::nullopt;

  const int wish = shopper->bone("dialog_target")->displayIndex();
  const Rect product = boxOf(*slotShowing(*armatureShowing(level, "choice_target_1"), wish));
  const std::string number = std::to_string(level.getFinishCount() + 1);
  // A product at x = -120 calls for a walk to the left, one beyond the right edge for a walk to
  // the right.
  if (!isOnScreen(product.centre())) {
    return tapButton("walk to product " + number, level, product.centre().x < 0 ? "btn_left" : "btn_right");
  }
  return dragThrough("bring product " + number,
                     {product.centre(), centreOf(*shopper->bone("shopping_cart_basket_1"))});
}

const LevelPlayer player(1, goShopping);

}  // namespace
