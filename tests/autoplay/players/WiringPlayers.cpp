/*
 * Plays the wiring popups: loose ends are traced to their partners, and the wire box is opened and
 * unscrewed.
 */
#include "Classes/levels/minigames/wiring/FixOvenWireLayer.h"
#include "Classes/levels/minigames/wiring/FixWireLayer.h"
#include "Classes/levels/minigames/wiring/WireBoxLayer.h"
#include "tests/autoplay/Players.h"

namespace {

template <class Popup>
Move traceWire(Popup& popup) {
  for (const Ref<Bone>& end : popup.getMainArmature()->bones()) {
    // Joined wires are passed over, so repeated calls work through the loose ends in bone order,
    // until none is left and the move is empty.
    if (!popup.isLooseEnd(*end)) continue;
    return dragThrough("trace " + end->name(), {centreOf(*end), centreOf(*popup.partnerOf(*end))});
  }
  return std::nullopt;
}

Move openWireBox(WireBoxLayer& popup) {
  const Armature& box = *popup.getMainArmature();
  if (box.movementName() == "HintOpenCover")
    return tapOn("open the cover", box.bone("car_01wire_second1_cover01"));
  const SpaTool& screwdriver = *popup.getTools().front();
  // The name follows the targets left: 4 give nail 0, 3 give nail 1. Without a prompt the
  // screwdriver is carried.
  const Move swipe = answerPrompt(formatText("turn nail %d", 4 - screwdriver.getBoneRectCount()), popup);
  return swipe ? swipe : carryTool(screwdriver);
}

const PopupPlayer oven("FixOvenWireLayer", traceWire<FixOvenWireLayer>, {.level = 4});
const PopupPlayer panel("FixWireLayer", traceWire<FixWireLayer>, {.level = 4});
const PopupPlayer box("WireBoxLayer", openWireBox, {.level = 4});

}  // namespace
