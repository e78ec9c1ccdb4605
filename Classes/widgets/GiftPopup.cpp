/*
 * Wires the buttons of a gift card: a press makes a sound, and a release closes the card if the
 * button is "btn_close".
 */
#include "Classes/widgets/GiftPopup.h"

#include "Classes/AudioHelper.h"

bool GiftPopup::initWithButtons(const std::string& file) {
  if (!initWithLayout(file)) return false;
  addAllUIEvent(rootWidget);
  return true;
}

void GiftPopup::onButtonClicked(Widget& sender, TouchPhase phase) {
  const bool closes = sender.name() == "btn_close";
  if (phase == TouchPhase::Began) AudioHelper::getInstance()->playSound(closes ? kCloseSound : kPressSound);
  if (phase == TouchPhase::Ended && closes) dismiss();
}
