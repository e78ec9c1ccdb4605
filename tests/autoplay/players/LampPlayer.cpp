/*
 * Changes the bulb by answering a swipe prompt if there is one and carrying the front tool if not;
 * once the remote is ready, its button is all that matters.
 */
#include "Classes/levels/minigames/repair/FixLampLayer.h"
#include "tests/autoplay/Players.h"

namespace {

Move changeBulb(FixLampLayer& popup) {
  const Armature& lamp = *popup.getMainArmature();
  if (popup.isRemoteReady()) {
    return popup.getTouchEnable() ? tapOn("press the remote", lamp.bone("remote_button")) : Move();
  }
  // With the frame in the name, stops at frames 20 and 45 of one movement are different moves.
  const std::string turn =
      formatText("turn %s from frame %d", lamp.movementName().c_str(), lamp.currentFrame());
  const Move swipe = answerPrompt(turn, popup);
  return swipe ? swipe : carryTool(*popup.getTools().front());
}

const PopupPlayer player("FixLampLayer", changeBulb,
                         {.files = {"levels/minigames/lamp/SecondaryMenuBulb.ExportJson",
                                    "levels/public/common.ExportJson"}});

}  // namespace
