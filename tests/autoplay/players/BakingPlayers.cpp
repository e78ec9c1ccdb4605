/*
 * Plays the stirring, cupcake and donut popups by choosing each gesture from what the popup shows
 * at that moment: its visible armatures, its tools, or a swipe it waits for. An empty move means
 * that there is nothing to do yet, and the question comes again at a later look. The constants at
 * the end need no other use: constructing them enters the functions in the registry of popup
 * players.
 */
#include "Classes/levels/minigames/cooking/MakeCupcakeLayer.h"
#include "Classes/levels/minigames/cooking/MakeDonutLayer.h"
#include "Classes/levels/minigames/cooking/StirPasteLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "tests/autoplay/Decorating.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kRubMoves = 45;
constexpr Color kPopupDimming{0, 0, 0, 100};
constexpr int kBehindStep = -2;  // its own mask, which shows nothing, lies at 0

// Tools are taken in the popup's order and the first with a move wins. One that is at work ends
// the search, so that no later tool is grabbed meanwhile.
Move stir(StirPasteLayer& step) {
  for (const Ref<SpaTool>& tool : step.getTools()) {
    if (tool->isAtWork()) return std::nullopt;
    if (Move move = tool->name() == "spoon" ? rubWithTool(*tool, kRubMoves) : carryTool(*tool)) return move;
  }
  return std::nullopt;
}

Move liftCupcake(const Armature& mould, const Armature& dish) {
  for (int number = 1; number <= 4; ++number) {
    const Bone& cup = *mould.bone("cup_in_" + std::to_string(number));
    // Display 0 marks a cup to pass over. The number in the gesture's name makes each cupcake a
    // step of its own, so four of them count as four in stepsMade().
    if (cup.displayIndex() == 0) continue;
    return dragThrough("lift cupcake " + std::to_string(number),
                       {centreOf(cup), centreOf(*dish.bone("dish"))});
  }
  return std::nullopt;
}

// The tests run from the latest stage back to the earliest, and the first that fits decides. The
// mould is used without a check, so it has to be showing whenever the dish or the up_arrow is.
Move bakeCupcakes(MakeCupcakeLayer& popup) {
  if (popup.isDecorating()) return decorate(popup, "cupcakes", {4, 1, 6});
  const Armature* mould = armatureShowing(popup, "mould");
  if (const Armature* dish = armatureShowing(popup, "dish")) return liftCupcake(*mould, *dish);
  if (const Armature* oven = armatureShowing(popup, "tapping_hand")) {
    return tapOn("shut the oven", oven->bone("ovendoor_open"));
  }
  if (const Armature* oven = armatureShowing(popup, "up_arrow")) {
    return dragThrough("put the mould in",
                       {centreOf(*mould->bone("mould")), centreOf(*oven->bone("mould_in_1"))});
  }
  return popup.getTools().empty() ? Move() : carryTool(*popup.getTools().front());
}

// The clamp picks the donut up and brings it to its next place in one drag.
Move carryDonut(MakeDonutLayer& popup, const SpaTool& clamp, Vec2 grip) {
  // Needs at least one rect, which fryDonut has checked. The name of the first tells the way: from
  // paste4 the donut goes into the fryer, from elsewhere onto the plate.
  const auto& [source, rect] = *clamp.getBoneRects().begin();
  const std::string next = source == "paste4" ? "fryer_donut" : "donut_in_plate";
  const Vec2 goal = centreOf(*armatureShowing(popup, source == "paste4" ? "fryer" : next)->bone(next));
  const Vec2 tips = boxOf(clamp).size.centre();
  // Both later points carry the same offset, taken from the clamp's size, so the way between them
  // equals the way from source to goal.
  return dragThrough("carry the donut to " + next, {grip, rect.centre() + tips, goal + tips});
}

Move fryDonut(MakeDonutLayer& popup) {
  if (popup.isDecorating()) return decorate(popup, "donut", {1, 1, 5});
  if (popup.isWaitingForSwipe())
    return dragThrough("cut the donut", {screenCentre(), screenCentre() + Vec2{120, 0}});
  for (const Ref<SpaTool>& tool : popup.getTools()) {
    const std::optional<Vec2> grip = gripOn(*tool);
    // A tool that cannot be gripped, or has no rect left to work on, is passed over in favour of
    // the next one.
    if (!grip || tool->getBoneRectCount() == 0) continue;
    if (tool->name() == "clamp") return carryDonut(popup, *tool, *grip);
    return tool->name() == "knife" ? carryTool(*tool) : rubWithTool(*tool, kRubMoves);
  }
  return std::nullopt;
}

// By itself, the step stands where a food popup would hold it, in front of that popup's kitchen card and
// over the scene that the popup dims.
void standInKitchen(PopupFrame& step) {
  step.setPosition(screenCentre());
  const Ref<ColorLayer> dimming = ColorLayer::create(kPopupDimming);
  // Children are placed relative to the step, which has just moved to the centre of the screen.
  // Taking the centre off again puts the layer back over the whole screen: with a centre of (320,
  // 480), a layer at (0, 0) goes to (-320, -480).
  dimming->setPosition(dimming->position() - screenCentre());
  // At -3 the dimming lies behind the card at -2, and both lie behind the step's own mask.
  step.addChild(dimming, kBehindStep - 1);
  if (const Ref<Armature> card = Armature::create("Cupcake")) {
    card->playAndStop("default");
    step.addChild(card, kBehindStep);
  }
}

// With closeAfterSteps at 0, PopupTarget neither closes the step early nor complains that it did
// not.
const PopupPlayer stirrer("StirPasteLayer", stir,
                          {.files = kKitchenFiles, .closeAfterSteps = 0, .prepare = standInKitchen});
const PopupPlayer baker("MakeCupcakeLayer", bakeCupcakes, {.files = kKitchenFiles, .closeAfterSteps = 7});
const PopupPlayer frier("MakeDonutLayer", fryDonut, {.files = kKitchenFiles, .closeAfterSteps = 8});

}  // namespace
