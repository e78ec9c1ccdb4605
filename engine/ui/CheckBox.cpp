/*
 * Turns the selection over when a touch ends, after the base class has handled it, and then tells
 * `onChange` the new state.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

const SpriteFrame* CheckBox::face() const {
  return (selected_ && selectedPicture_ ? selectedPicture_ : picture()).get();
}

void CheckBox::handleTouch(const Touch& touch, TouchPhase phase) {
  Pressable::handleTouch(touch, phase);
  if (phase != TouchPhase::Ended) return;
  selected_ = !selected_;
  onChange(*this, selected_ ? CheckBoxEvent::Selected : CheckBoxEvent::Unselected);
}

}  // namespace engine
