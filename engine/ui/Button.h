// A picture to press. `onTouch` hears `TouchPhase::Ended` for a click.
#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

class Button : public Pressable {
 public:
  // Shows nothing yet.
  static Ref<Button> create() { return make<Button>(); }
  // Each is empty when there is no such picture, which is logged.
  static Ref<Button> create(const std::string& file);
  static Ref<Button> createWithFrameName(const std::string& name);

  std::string_view description() const override { return "Button"; }

  // Each stands in for the normal picture, if it is given.
  void setPressedPicture(Ref<SpriteFrame> picture) { pressedPicture_ = std::move(picture); }
  void setDisabledPicture(Ref<SpriteFrame> picture) { disabledPicture_ = std::move(picture); }

 protected:
  const SpriteFrame* face() const override;

 private:
  Ref<SpriteFrame> pressedPicture_;
  Ref<SpriteFrame> disabledPicture_;
};

}  // namespace engine
