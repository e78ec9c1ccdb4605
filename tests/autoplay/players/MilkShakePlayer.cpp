/*
 * Plays the milk shake popup from the blender to the decorated glass. The main armature's movement
 * index says which step is waiting, and each waiting movement has one tap. Decorating is checked
 * before that index, as it is played by a shared helper.
 */
#include "Classes/levels/minigames/cooking/MakeMilkShakeLayer.h"
#include "tests/autoplay/Decorating.h"
#include "tests/autoplay/Players.h"

namespace {

Move giveFruit(const MakeMilkShakeLayer& popup) {
  // A fruit isn't given while the armature still plays.
  if (popup.getMainArmature()->isPlaying()) return std::nullopt;
  const int fruit = popup.getTargets().front()->displayIndex();
  // The number still wanted is in the name, so giving one of 3 and one of 2 are different moves.
  return tapOn(formatText("give a fruit, of %zu wanted", popup.getTargets().size()),
               *std::ranges::find(popup.getChoices(), fruit, &Bone::displayIndex));
}

Move makeMilkShake(MakeMilkShakeLayer& popup) {
  if (popup.isDecorating()) return decorate(popup, "milkshake", {2, 5, 1});
  const Armature& shake = *popup.getMainArmature();
  switch (shake.movementIndex()) {
    case MakeMilkShakeLayer::kWaitForJuicer:
      return tapOn("open the blender", shake.bone("juicer4"));
    case MakeMilkShakeLayer::kTakeFruit:
      return giveFruit(popup);
    case MakeMilkShakeLayer::kWaitForMilk:
      return tapOn("add milk to the fruit", shake.bone("milkbox"));
    case MakeMilkShakeLayer::kWaitForButton:
      return tapOn("switch the blender on", shake.bone("juicer_on"));
    case MakeMilkShakeLayer::kWaitForCream:
      return tapOn("top the glass with cream", shake.bone("cream"));
    // In any other movement nothing waits for a tap.
    default:
      return std::nullopt;
  }
}

const PopupPlayer player("MakeMilkShakeLayer", makeMilkShake, {.level = 8});

}  // namespace
