// The popups of the room's furniture, and their siblings.
#include "Classes/levels/minigames/cleaning/CleanDresserLayer.h"
#include "Classes/levels/minigames/cleaning/CleanTableLayer.h"
#include "Classes/levels/minigames/repair/FixChairLayer.h"
#include "Classes/levels/minigames/repair/FixDeskLayer.h"
#include "Classes/levels/minigames/repair/FixTeaTableLayer.h"
#include "Classes/levels/minigames/repair/FixVidiconLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "tests/autoplay/Players.h"

namespace {

constexpr int kRubs = 40;
constexpr int kSawStrokes = 30;

// The first tool that has somewhere to go.
template <class Popup>
Move useNextTool(Popup& popup) {
  for (const Ref<SpaTool>& tool : popup.getTools()) {
    // The towel works by rubbing and the other tools by being carried. An empty move means that
    // this tool has nothing to do now, so the search goes on to the next.
    if (Move move = tool->name() == "tool_towel" ? rubWithTool(*tool, kRubs) : carryTool(*tool)) return move;
  }
  return std::nullopt;
}

// The place goes into the move's name in whole units, so that work at another spot has another
// name: (120.4, 80) gives "at 120, 80".
std::string placeOf(const Armature& worker) {
  return formatText("at %.f, %.f", worker.position().x, worker.position().y);
}

// The hammer and the saw come before the tools: as long as either shows, no tool is tried. A
// hammer that is still playing gets an empty move, so it isn't tapped again in mid-swing.
template <class Popup>
Move doCarpentry(Popup& popup) {
  if (const Armature* hammer = popup.getHammerArmature()) {
    return hammer->isPlaying() ? Move() : tapAt("hammer " + placeOf(*hammer), screenCentre());
  }
  if (const Armature* saw = popup.getSawArmature()) {
    return rub("saw " + placeOf(*saw), screenCentre(), screenCentre(), {5, 60}, kSawStrokes);
  }
  return useNextTool(popup);
}

Move mendCamera(FixVidiconLayer& popup) {
  const Armature& camera = *popup.getMainArmature();
  const Bone* cover = camera.bone("vidicon_cover");
  if (camera.movementName() == "cover_shut") return tapOn("open the cover", cover);
  // Every movement but "cover_shut" and this one leaves the turn to the tools, so the drag below
  // happens in "awaits_cover" alone.
  if (camera.movementName() != "awaits_cover") return useNextTool(popup);
  return dragThrough("put the cover on", {centreOf(*cover), centreOf(*camera.bone("camera_body"))});
}

// Each object ties a popup's name to the function that plays it. A template has to be named with
// its popup type here, since a player takes one particular function.
const PopupPlayer workbench("CleanTableLayer", useNextTool<CleanTableLayer>,
                            {.level = 3, .closeAfterSteps = 5});
const PopupPlayer dresser("CleanDresserLayer", useNextTool<CleanDresserLayer>,
                          {.files = CleanDresserLayer::kFiles});
const PopupPlayer desk("FixDeskLayer", doCarpentry<FixDeskLayer>, {.level = 3});
const PopupPlayer chair("FixChairLayer", doCarpentry<FixChairLayer>, {.files = FixChairLayer::kFiles});
const PopupPlayer teaTable("FixTeaTableLayer", useNextTool<FixTeaTableLayer>, {.level = 3});
const PopupPlayer camera("FixVidiconLayer", mendCamera, {.files = FixVidiconLayer::kFiles});

}  // namespace
