/*
 * Plays the two popups in which flowers are picked to match a target and then stirred. One
 * template serves both, as it needs the same few methods of either, and each call works out its
 * move from the popup's present state.
 */
#include "Classes/levels/minigames/beauty/MakeMaskPerfumeLayer.h"
#include "Classes/levels/minigames/beauty/MakePerfumeLayer.h"
#include "tests/autoplay/Players.h"

namespace {

template <class Popup>
Move pickAndStir(Popup& popup) {
  if (popup.isWaitingForSpoon()) return tapOn("stir the flowers", popup.getMainArmature()->bone("spoon_1"));
  if (!popup.isWaitingForFlower() || popup.getTargets().empty()) return std::nullopt;
  const Bone& wanted = *popup.getTargets().front();
  // The choice is matched by display index, so its name may differ from the target's.
  return tapOn("pick " + wanted.name(),
               *std::ranges::find(popup.getChoices(), wanted.displayIndex(), &Bone::displayIndex));
}

const PopupPlayer maskPlayer("MakeMaskPerfumeLayer", pickAndStir<MakeMaskPerfumeLayer>,
                             {.files = {"levels/level6/secondary_mask.ExportJson"}});
const PopupPlayer perfumePlayer("MakePerfumeLayer", pickAndStir<MakePerfumeLayer>, {.level = 7});

}  // namespace
