/*
 * Connects the buttons of a layout chosen by the subclass: the close button starts the exit, and
 * the item buttons report to the owner without closing the card.
 */
#include "Classes/levels/pickers/BigItemPicker.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"

bool BigItemPicker::init() {
  if (!initWithLayout(kind.layout)) return false;
  auto* closeButton = requireWidget<Button>(rootWidget, "btn_close");
  if (!closeButton) return false;
  closeButton->onTouch = [this](Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) playExitAnim();
  };
  NodraHelper3::addTouchEventToChildButtons(requireWidget(rootWidget, kind.itemBox),
                                            std::bind_front(&BigItemPicker::btnTouchEvent, this));
  return true;
}

void BigItemPicker::btnTouchEvent(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  // The sound plays before the owner hears of the item, since its callback may close the card.
  if (kind.playsPickSound) audio().playEffect(kPickedSound);
  itemTouchedCallback(sender);
}

void BigItemPicker::playExitAnim() {
  // The callback and the sound belong to an exit that really starts.
  if (!playExit({.swell = 1.5f})) return;
  exitCallback();
  AudioHelper::getInstance()->playSound(kCloseSound);
}
