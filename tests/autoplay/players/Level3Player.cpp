/*
 * Plays the room level. The floor is the first step and has its own order of mop, bucket, rubbish
 * bin and broom; the later steps use the tool whose index is the finish count. An open cloth
 * chooser goes before those tools.
 */
#include "Classes/levels/Level3.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kMopStrokes = 30;
constexpr int kFavouriteCloth = 4;

// Only a stroke that enters a pile can move it, so the broom goes in and out.
Move sweep(const SpaTool& broom) {
  const std::optional<Vec2> grip = gripOn(broom);
  // Without a grip on the broom or a pile left to sweep there is no move.
  if (!grip || broom.getBoneRects().empty()) return std::nullopt;
  const auto& [pile, box] = *broom.getBoneRects().begin();
  const Vec2 above = box.centre() + Vec2{0, 220};
  // The path enters the pile three times in one drag, each time from 220 above its middle.
  return dragThrough("sweep " + pile, {*grip, above, box.centre(), above, box.centre(), above, box.centre()});
}

Move cleanFloor(Level3& level) {
  for (const SpaTool* tool : allShown<SpaTool>(level)) {
    if (tool->name() == "mop") return rubWithTool(*tool, kMopStrokes);
  }
  if (const Armature* bucket = armatureShowing(level, "bucket")) {
    // A bucket that shows but doesn't hint yet means waiting. Falling through would take up the
    // broom too early; the same goes for the bin below.
    if (bucket->movementName() != "bucket_hint") return std::nullopt;
    const Vec2 handle = centreOf(*bucket->bone("bucket"));
    return dragThrough("pour the bucket", {handle, handle + Vec2{150, 0}});
  }
  if (const Armature* can = armatureShowing(level, "trashcan_body")) {
    if (can->movementName() != "trashcan_hint") return std::nullopt;
    return dragThrough("throw the heap away", {centreOf(*armatureShowing(level, "heap")->bone("heap")),
                                               centreOf(*can->bone("trashcan_body"))});
  }
  return sweep(*level.getLevelTools().front());
}

Move tidyRoom(Level3& level) {
  if (level.isGameSuccess()) return std::nullopt;
  if (level.getFinishCount() == 0) return cleanFloor(level);
  ChooseItemLayer& cloths = *level.getChoosers().front();
  if (cloths.isOpen()) return chooseFrom(cloths, kFavouriteCloth);
  const SpaTool& tool = *level.getLevelTools()[level.getFinishCount()];
  // Some tools answer to a tap alone, and carrying them would do nothing for the step.
  return tool.getOnlyRepondTouchBegan() ? tapTool(tool) : carryTool(tool);
}

const LevelPlayer player(3, tidyRoom);

}  // namespace
