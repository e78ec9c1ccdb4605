// The players of the beauty popups that no level opens.
#include "Classes/levels/minigames/beauty/BrushToothLayer.h"
#include "Classes/levels/minigames/beauty/DecorateMaskLayer.h"
#include "Classes/levels/minigames/beauty/LipStickBoxLayer.h"
#include "Classes/levels/minigames/beauty/MakeUpFindLayer.h"
#include "Classes/levels/minigames/beauty/MicrophoneLayer.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kScrubMoves = 30;
// Used on both sides of the box's centre, which makes a pull of 160 units in all.
constexpr Vec2 kHalfSwipe{80, 0};

// Works with the first tool alone, and waits while there is none.
Move brushTeeth(BrushToothLayer& popup) {
  return popup.getTools().empty() ? Move() : rubWithTool(*popup.getTools().front(), kScrubMoves);
}

// Tools that have no move at the moment are skipped, so one that is not ready does not hold up the
// others.
Move decorateMask(DecorateMaskLayer& popup) {
  for (const Ref<SpaTool>& tool : popup.getTools()) {
    if (Move move = carryTool(*tool)) return move;
  }
  return std::nullopt;
}

Move unwrap(LipStickBoxLayer& popup) {
  const Armature& gift = *popup.getMainArmature();
  const Bone* box = gift.bone(LipStickBoxLayer::kBoxBone);
  // What can be tapped comes first; the ribbon is pulled only when neither the box nor the
  // lipstick takes a tap.
  if (popup.isBoxTappable()) return tapOn("open the box", box);
  if (popup.isLipstickTappable())
    return tapOn("take the lipstick", gift.bone(LipStickBoxLayer::kLipstickBone));
  if (!popup.isWaitingForSwipe()) return std::nullopt;
  // The frame number in the name makes a pull at a new frame a gesture of a new name. It therefore
  // counts as a step and as progress, where a repeated name would not.
  return dragThrough(formatText("pull the ribbon at frame %d", gift.currentFrame()),
                     {centreOf(*box) - kHalfSwipe, centreOf(*box) + kHalfSwipe});
}

// Asks for one hint on the way, and finds the targets in either picture.
Move findDifferences(MakeUpFindLayer& popup) {
  const std::vector<Bone*> hidden = popup.hiddenTargets();
  if (hidden.empty()) return std::nullopt;
  // Due once three differently named gestures are made, and only until the hint has been asked for
  // in this scene. If the button cannot be tapped, the player goes on to find a target instead.
  if (stepsMade() > 2 && timesMade("ask for a hint") == 0) {
    if (Move move = tapButton("ask for a hint", popup, "btn_find")) return move;
  }
  const Bone& group = *hidden.front()->parentBone();
  // The children of the group are the places where the same target can be tapped. The step count
  // picks among them: with two children, step 3 takes index 1 and step 4 index 0, so both pictures
  // get their turn as the steps go up.
  return tapOn("find " + group.name(), group.childBones()[stepsMade() % group.childBones().size()]);
}

Move checkSound(MicrophoneLayer& popup) {
  if (popup.getKnobs().empty()) return std::nullopt;
  const Sprite& knob = *popup.getKnobs().front();
  // The knob's name doubles as the name of the bone it has to reach, so the two must match in the
  // assets.
  return dragThrough("slide " + knob.name(),
                     {centreOf(knob), centreOf(*popup.getMainArmature()->bone(knob.name()))});
}

// These openings name no level, so PopupTarget loads the files given here. This one is closed
// early after a single step; the four below keep the default of two.
const PopupPlayer teeth("BrushToothLayer", brushTeeth,
                        {.files = BrushToothLayer::kFiles, .closeAfterSteps = 1});
const PopupPlayer mask("DecorateMaskLayer", decorateMask, {.files = DecorateMaskLayer::kFiles});
const PopupPlayer gift("LipStickBoxLayer", unwrap, {.files = LipStickBoxLayer::kFiles});
const PopupPlayer differences("MakeUpFindLayer", findDifferences, {.files = MakeUpFindLayer::kFiles});
const PopupPlayer microphone("MicrophoneLayer", checkSound, {.files = MicrophoneLayer::kFiles});

}  // namespace
