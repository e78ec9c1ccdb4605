/*
 * Draws one frame, tinted and perhaps mirrored, over a content size that follows the frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& file) {
  return createWithFrame(SpriteFrame::load(file));
}

Ref<Sprite> Sprite::createWithFrameName(const std::string& name) {
  return createWithFrame(frames().require(name));
}

Ref<Sprite> Sprite::createWithFrame(Ref<SpriteFrame> frame) {
  if (!frame) return nullptr;
  Ref<Sprite> sprite = create();
  sprite->setFrame(std::move(frame));
  return sprite;
}

Sprite::Sprite() {
  Node::setAnchor(kMiddle);
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  // Goes through the virtual setter, so a subclass that overrides it hears of each new frame.
  setContentSize(frame_ ? frame_->size : Size());
}

void Sprite::draw(DrawList& list, const Transform& toWorld, float opacity) {
  if (!frame_) return;
  const Color tint = color().premultiplied(opacity);
  if (!flippedX_ && !flippedY_) return list.addFrame(*frame_, toWorld, tint, blend_);

  const Vec2 flipped{flippedX_ ? 1.f : 0.f, flippedY_ ? 1.f : 0.f};
  // Moves the origin to the far side and scales by -1. Flipped in x, a picture 40 wide has its
  // point 10 land on 30, within the same box.
  const Transform mirror = Transform::of(frame_->size.at(flipped), 0, Vec2{1, 1} - flipped * 2);
  list.addFrame(*frame_, toWorld * mirror, tint, blend_);
}

}  // namespace engine
