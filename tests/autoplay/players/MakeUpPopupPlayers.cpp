/*
 * Plays two make-up popups, one that assembles a mascara and one that unwraps a lipstick. In both,
 * a special gesture comes before the tools.
 */
#include "Classes/levels/minigames/beauty/MakeMasacaLayer.h"
#include "Classes/levels/minigames/beauty/ScissorLipStickBoxLayer.h"
#include "tests/autoplay/Players.h"

namespace {

Move assembleMascara(MakeMasacaLayer& popup) {
  if (popup.isWaitingForSwipe()) {
    // The swipe passes through the wand's middle, from 60 left of it to 60 right.
    const Vec2 wand = centreOf(*popup.getMainArmature()->bone("masca_bar"));
    return dragThrough("twist the wand", {wand - Vec2{60, 0}, wand + Vec2{60, 0}});
  }
  for (const Ref<SpaTool>& part : popup.getTools()) {
    // The first enabled part decides, even if its move is empty; later parts aren't tried.
    if (part->isEnabled()) return carryTool(*part);
  }
  return std::nullopt;
}

Move unwrapLipstick(ScissorLipStickBoxLayer& popup) {
  const Bone* box = popup.getMainArmature()->bone("box");
  // The popup's own touch test tells whether the box can be opened now.
  if (popup.checkBoxTouch(centreOf(*box))) return tapOn("open the present", box);
  return popup.getTools().empty() ? std::nullopt : carryTool(*popup.getTools().front());
}

const PopupPlayer mascaraPlayer("MakeMasacaLayer", assembleMascara, {.level = 6});
const PopupPlayer giftBoxPlayer("ScissorLipStickBoxLayer", unwrapLipstick, {.level = 6});

}  // namespace
