/*
 * Plays the checkout level and its scanner, belt and till popups. At the counter, a product
 * waiting on the belt comes before the level's tools, which are used in their order. Each function
 * reads the present state and gives at most one move, so a job of several steps is done over
 * several calls.
 */
#include "Classes/levels/Level2.h"
#include "Classes/levels/minigames/cleaning/CleanConveyorLayer.h"
#include "Classes/levels/minigames/counter/SettleAccountsLayer.h"
#include "Classes/levels/minigames/repair/FixScannerLayer.h"
#include "Classes/utils/NumberText.h"
#include "tests/autoplay/Players.h"

namespace {

// Draws the product that waits on the belt across the laser, or else uses the next tool.
Move runCheckOut(Level2& level) {
  Armature& counter = *level.getModelArmature();
  const Armature& belt = *counter.childNamed<Armature>("conveyor");
  const Bone& product = *belt.bone("product");
  if (product.displayNode() && belt.movementName() == "conveyor_hint") {
    const Rect laser = boxOf(*counter.childNamed<Armature>("barcodescanner_laser")->bone("laser"));
    // The path enters the laser's box near one side and goes on to its middle at the same height,
    // so the product is drawn through the beam and not just dropped on it.
    return dragThrough(formatText("scan product %d", product.displayIndex()),
                       {centreOf(product), laser.at({0.9f, 0.4f}), laser.at({0.5f, 0.4f})});
  }
  if (level.isGameSuccess()) return std::nullopt;
  // The finish count is the index of the next tool: after two finished steps it is tool 2. Success
  // is checked first, as at() throws for an index past the end.
  return carryTool(*level.getLevelTools().at(level.getFinishCount()));
}

Move mendScanner(FixScannerLayer& popup) {
  constexpr int kBroken = 1;
  const Armature* bin = armatureShowing(popup, "ashbin");
  for (const std::string part : {"lampshade", "bulb_left", "bulb_right"}) {
    const Bone& bone = *popup.getMainArmature()->bone("touchtarget_" + part);
    if (bone.displayIndex() != kBroken) continue;
    // As long as a broken part is left but no bin shows, the empty move waits. The tools below get
    // their turn once none of the three parts is broken.
    return bin ? dragThrough("throw away " + part, {centreOf(bone), centreOf(*bin->bone("ashbin"))}) : Move();
  }
  for (const Ref<SpaTool>& tool : popup.getTools()) {
    if (Move move = carryTool(*tool)) return move;
  }
  return std::nullopt;
}

// Rubs whatever is wet, and sprays the next spot when nothing is.
Move cleanBelt(CleanConveyorLayer& popup) {
  const auto& tools = popup.getTools();
  // The tools are taken by index, 1 to rub and 0 to spray, so a list that isn't empty has to hold
  // both.
  if (tools.empty()) return std::nullopt;
  const Move rubbing = rubWithTool(*tools[1], 70);
  return rubbing ? rubbing : carryTool(*tools[0]);
}

// Reads the display, and pays the largest note that fits.
Move payBill(SettleAccountsLayer& popup) {
  const Armature& till = *popup.getMainArmature();
  const std::string& shown = dynamic_cast<TextWidget&>(*till.bone("money_display")->displayNode()).text();
  // Leading blanks are cut off before parsing, so "  18" is read as 18.
  const int bill = parseInt(shown.substr(shown.find_first_not_of(' ')));
  for (const int value : {5, 2, 1}) {
    // With nothing left to pay each note is too large, and the loop ends without a move.
    if (value > bill) continue;
    const std::string note = formatText("money_%d", value);
    return dragThrough(formatText("pay %d of %d", value, bill),
                       {centreOf(*till.bone(note)), centreOf(*till.bone(note + "_target"))});
  }
  return std::nullopt;
}

const LevelPlayer player(2, runCheckOut);
const PopupPlayer scannerPlayer("FixScannerLayer", mendScanner, {.level = 2});
const PopupPlayer beltPlayer("CleanConveyorLayer", cleanBelt, {.level = 2, .closeAfterSteps = 4});
const PopupPlayer tillPlayer("SettleAccountsLayer", payBill,
                             {.level = 2, .prepare = [](PopupFrame& till) {
                                // A bill of 18 brings all three notes into play: 5, 5, 5, 2 and 1.
                                dynamic_cast<SettleAccountsLayer&>(till).setTotalMoney(18);
                              }});

}  // namespace
