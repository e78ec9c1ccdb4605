/*
 * Collects nodes in a draw list and has the back end draw them into a texture, which a child
 * sprite shows through the same frame. `init` must succeed before any pass, as the passes rely on
 * its frame.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/RenderBackend.h"

namespace engine {

bool RenderTexture::init() {
  const auto pixels = [this](float points) {
    return static_cast<int>(std::lround(points * pixelsPerPoint_));
  };
  const int width = pixels(size_.width);
  const int height = pixels(size_.height);
  if (width <= 0 || height <= 0) return false;
  frame_ = SpriteFrame::of(renderBackend().createTarget(width, height), pixelsPerPoint_);
  // An empty frame gives no sprite; `addChild` ignores that, and the return reports it.
  sprite_ = Sprite::createWithFrame(frame_);
  addChild(sprite_);
  return sprite_ != nullptr;
}

void RenderTexture::begin() {
  pass_.reset({{}, frame_->size});
  clearTo_.reset();
}

void RenderTexture::beginWithClear(Color color) {
  begin();
  clearTo_ = color.premultiplied();
}

void RenderTexture::add(Node& node, const Transform& parentToPicture) {
  node.visit(pass_, parentToPicture);
}

void RenderTexture::end() {
  pass_.finish();
  renderBackend().drawInto(*frame_->texture, pass_, clearTo_);
  // Empties the list and forgets the clear colour, so neither carries over into the next pass.
  begin();
}

void RenderTexture::paint(Node& node) {
  begin();
  add(node);
  end();
}

void RenderTexture::clear(Color color) {
  beginWithClear(color);
  end();
}

Image RenderTexture::read() const {
  return renderBackend().read(*frame_->texture);
}

}  // namespace engine
