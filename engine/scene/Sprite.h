// A node that shows one picture. It has the picture's size, and is anchored at its middle.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  // Shows nothing yet.
  static Ref<Sprite> create() { return make<Sprite>(); }
  // Each is empty when there is no such picture; a missing file or frame name is logged.
  static Ref<Sprite> create(const std::string& file);
  static Ref<Sprite> createWithFrameName(const std::string& name);
  static Ref<Sprite> createWithFrame(Ref<SpriteFrame> frame);

  Sprite();

  const Ref<SpriteFrame>& frame() const { return frame_; }
  // Takes the frame's size. An empty frame shows nothing.
  void setFrame(Ref<SpriteFrame> frame);

  bool isFlippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  Ref<SpriteFrame> frame_;
  Blend blend_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
