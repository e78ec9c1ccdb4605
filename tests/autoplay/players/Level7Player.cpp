/*
 * Plays the dressing level and its combing popup. An open chooser comes before the tools, and
 * success is checked before the finish count is used as the index of the next tool.
 */
#include "Classes/levels/Level7.h"
#include "Classes/levels/minigames/beauty/CombHairLayer.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kFavouriteItem = 2;
constexpr int kCombMoves = 100;

Move dressUp(Level7& level) {
  for (const Ref<ChooseItemLayer>& chooser : level.getChoosers()) {
    if (chooser->isOpen()) return chooseFrom(*chooser, kFavouriteItem);
  }
  if (level.isGameSuccess()) return std::nullopt;
  const SpaTool& tool = *level.getLevelTools()[level.getFinishCount()];
  return tool.getOnlyRepondTouchBegan() ? tapTool(tool) : carryTool(tool);
}

Move combTangle(CombHairLayer& popup) {
  // The list may be empty, and front() must not be called then.
  return popup.getTools().empty() ? Move() : rubWithTool(*popup.getTools().front(), kCombMoves);
}

const LevelPlayer player(7, dressUp);
const PopupPlayer combPlayer("CombHairLayer", combTangle, {.level = 7, .closeAfterSteps = 1});

}  // namespace
