/*
 * Gives a button for a file or frame only if its picture loads. Of the faces that were given, the
 * disabled one goes before the pressed one.
 */
#include "engine/ui/Button.h"

namespace engine {

Ref<Button> Button::create(const std::string& file) {
  Ref<Button> button = create();
  return button->loadFile(file) ? button : nullptr;
}

Ref<Button> Button::createWithFrameName(const std::string& name) {
  Ref<Button> button = create();
  return button->loadFrame(name) ? button : nullptr;
}

const SpriteFrame* Button::face() const {
  if (disabledPicture_ && !isEnabled()) return disabledPicture_.get();
  if (pressedPicture_ && isPressed()) return pressedPicture_.get();
  return picture().get();
}

}  // namespace engine
