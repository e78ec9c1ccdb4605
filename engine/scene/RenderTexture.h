// A picture that nodes can be drawn into, which keeps what was drawn and shows it centred on its position.
// It is measured in points and has `kPixelsPerPoint` unless told otherwise. Its frame and its image are
// upright: never flip them.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
 public:
  // Clear at first. Empty when the back end cannot make it.
  static Ref<RenderTexture> create(Size size, float pixelsPerPoint = kPixelsPerPoint) {
    return make<RenderTexture>(size, pixelsPerPoint);
  }

  explicit RenderTexture(Size size, float pixelsPerPoint = kPixelsPerPoint)
      : size_(size), pixelsPerPoint_(pixelsPerPoint) {}
  bool init() override;

  // The child that shows the picture. Its own space is the picture's: `sprite().toLocal(world)`.
  Sprite& sprite() const { return *sprite_; }
  // For another sprite to show, with all later changes. It keeps the picture alive.
  const Ref<SpriteFrame>& frame() const { return frame_; }

  // One pass: what is added is drawn at `end`, and must live until then. A node is taken with its children as
  // it is when added, so a pen can be moved and added again and again. The picture, whose origin is its
  // bottom left, stands in for the node's parent; to draw it as it is on screen, give its parent's world
  // transform.
  void begin();
  void beginWithClear(Color color = kClear);
  void add(Node& node, const Transform& parentToPicture = {});
  void end();

  // Each is a whole pass.
  void paint(Node& node);
  void clear(Color color = kClear);

  // Premultiplied, the top row first.
  Image read() const;

 private:
  Size size_;
  float pixelsPerPoint_;
  Ref<SpriteFrame> frame_;
  Ref<Sprite> sprite_;
  DrawList pass_;
  std::optional<Color> clearTo_;
};

}  // namespace engine
