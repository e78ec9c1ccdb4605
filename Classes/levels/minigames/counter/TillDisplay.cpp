/*
 * Puts lit digits on an armature's bone and formats the amounts written there.
 */
#include "Classes/levels/minigames/counter/TillDisplay.h"

#include "engine/ui/Text.h"

Ref<TextWidget> addTillDisplay(Armature& armature, const std::string& boneName, const std::string& text,
                               float fontSize) {
  constexpr Color kGlow{58, 240, 199};
  Bone* bone = armature.bone(boneName);
  Ref<Text> display = Text::create(text, "fonts/Let's go Digital Regular.ttf", fontSize);
  if (!bone || !display) return nullptr;
  display->setColor(kGlow);
  bone->setDisplay(0, display);
  bone->setDisplayIndex(0);
  return display;
}

// Pads with leading spaces to four places, so 7 becomes three spaces and a 7; five digits are not
// cut.
std::string tillFigures(int amount) {
  return formatText("%4d", amount);
}
