#include "Classes/levels/Level6.h"
#include "Classes/levels/overlays/ClippingHandleLayer.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kRubMoves = 70;
// Of the blushers, the eyelashes and the lip colours. The last two have to be scrolled to.
constexpr std::array kFavourites{3, 5, 8};

// Fingers that were once closer together than a pinch ends spoil that magnifier, so it takes a new one.
Move squeeze(const ClippingHandleLayer& magnifier, const SpaTool& glove) {
  if (!magnifier.getTouchEnable()) return std::nullopt;
  const Armature& lens = *magnifier.getArmature();
  const std::string pinching = formatText("squeeze one of %d pimples", glove.getBoneRectCount());
  const std::string closing = "give up trying to " + pinching;
  if (timesMade(pinching) > 2 * timesMade(closing) + 1) return tapOn(closing, lens.bone("BtnClose"));
  return pinch(pinching, lens.toWorld({}), 200, 40);
}

Move careForTheFace(Level6& level) {
  const std::vector<Ref<SpaTool>>& tools = level.getLevelTools();
  if (const auto* magnifier = topmost<ClippingHandleLayer>(level)) return squeeze(*magnifier, *tools.front());
  for (size_t i = 0; i < kFavourites.size(); ++i) {
    ChooseItemLayer& chooser = *level.getChoosers()[i];
    if (chooser.isOpen()) return chooseFrom(chooser, kFavourites[i]);
  }
  if (level.getSprinkler()->isVisible()) return rubWithTool(*level.getSprinkler(), kRubMoves);
  if (level.isGameSuccess()) return std::nullopt;

  const SpaTool& tool = *tools.at(level.getFinishCount());
  if (tool.getOnlyRepondTouchBegan()) return tapTool(tool);
  return tool.actsByOverlap() ? carryTool(tool) : rubWithTool(tool, kRubMoves);
}

const LevelPlayer player(6, careForTheFace);

}  // namespace
