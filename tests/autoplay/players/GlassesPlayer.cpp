/*
 * Mends the glasses with the first tool that has a move to make: the glue is rubbed on, the others
 * are carried.
 */
#include "Classes/levels/minigames/repair/FixGlassesLayer.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kRubsForASpot = 30;

Move mendPane(FixGlassesLayer& popup) {
  for (const Ref<SpaTool>& tool : popup.getTools()) {
    if (Move move = tool->name() == "glue" ? rubWithTool(*tool, kRubsForASpot) : carryTool(*tool))
      return move;
  }
  return std::nullopt;
}

const PopupPlayer player("FixGlassesLayer", mendPane, {.level = 4});

}  // namespace
