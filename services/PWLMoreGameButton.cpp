/*
 * Wraps the device's button in a node; a click looks up the callback only then, so it may be set
 * after creation.
 */
#include "services/PWLMoreGameButton.h"

#include "services/Device.h"

bool PWLMoreGameButton::init() {
  addChild(Device::current().createMoreGamesButton([this] { clickCall(); }));
  return true;
}

void PWLMoreGameButton::showButton(engine::Node* parent, bool) {
  if (!parent) return;
  if (const Node* placeholder = parent->childNamed("btn_moregames")) setPosition(placeholder->position());
  parent->addChild(engine::refTo(*this));
}
