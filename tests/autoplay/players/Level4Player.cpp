/*
 * Plays the oven level: an open chooser comes first, then a prompt to turn a nail, then the first
 * tool on show that has a move.
 */
#include "Classes/levels/Level4.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kPrincessOven = 3;

// Takes whichever tool is ready: one of the board's, or the new lid.
Move repairOven(Level4& level) {
  ChooseItemLayer& chooser = *level.getChoosers().front();
  if (chooser.isOpen()) return chooseFrom(chooser, kPrincessOven);
  const SpaTool& screwdriver = *level.getToolBoard()->childNamed<SpaTool>("screwdriver");
  // The nail's number rises as the screwdriver's targets go: 2 left gives nail 0, 1 left gives
  // nail 1.
  if (Move swipe = answerPrompt(formatText("turn nail %d", 2 - screwdriver.getBoneRectCount()), level))
    return swipe;

  for (const SpaTool* tool : allShown<SpaTool>(level)) {
    if (Move move = tool->getOnlyRepondTouchBegan() ? tapTool(*tool) : carryTool(*tool)) return move;
  }
  return std::nullopt;
}

const LevelPlayer player(4, repairOven);

}  // namespace
