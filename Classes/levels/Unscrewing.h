// How a nail comes out: a picture of the screwdriver sits on it until a swipe turns them both.
#pragma once

#include "Classes/levels/SpaTool.h"
#include "Classes/levels/SwipePrompt.h"

struct Unscrewing {
  std::string nailArmature;  // shown by the nail's bone from now on,
  std::string nailMovement;
  int nailDisplay = 0;              // at this index
  std::string screwdriverMovement;  // of the armature "Tools"
  Vec2 screwdriverOffset;           // from the nail
  int screwdriverZ = 0;

  // Disables the tool and takes the nail off its targets. The picture goes into `parent`, and so does a
  // prompt that has no place yet, at the same z and so above it. `onNailMoved` hears of the end of each
  // movement of the nail's armature.
  void begin(SpaTool& tool, Bone& nail, Node& parent, SwipePrompt& prompt,
             Callback<void(const std::string& movement)> onNailMoved) const;
};
