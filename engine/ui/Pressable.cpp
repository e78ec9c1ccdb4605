#include "engine/ui/Pressable.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kSunkScale = 0.9f;
constexpr float kSunkBrightness = 0.88f;
constexpr float kRiseSeconds = 0.12f;

// Scales a box of size `from` about its middle, and puts that on the middle of `onto`.
Transform centred(Size from, Size onto, float scale) {
  return {{scale, 0}, {0, scale}, onto.centre() - from.centre() * scale};
}

}  // namespace

void Pressable::pressedChanged() {
  // It sinks at once, so that even a tap within one frame is seen.
  if (isPressed()) depth_ = 1;
  setTicking(!isPressed());
}

void Pressable::tick(float seconds) {
  depth_ = std::max(0.f, depth_ - seconds / kRiseSeconds);
  setTicking(depth_ > 0);
}

void Pressable::drawTree(DrawList& list, const Transform& toWorld, float opacity) {
  Widget::drawTree(list, toWorld * centred(contentSize(), contentSize(), mix(1.f, kSunkScale, depth_)),
                   opacity);
}

void Pressable::draw(DrawList& list, const Transform& toWorld, float opacity) {
  const SpriteFrame* shown = face();
  if (!shown) return;
  // All faces have the first picture's scale.
  const Size normal = picture() ? picture()->size : shown->size;
  const float fit = std::min({1.f, contentSize().width / normal.width, contentSize().height / normal.height});
  Color tint = color().premultiplied(opacity * mix(1.f, kSunkBrightness, depth_));
  tint.a = color().premultiplied(opacity).a;
  list.addFrame(*shown, toWorld * centred(shown->size, contentSize(), fit), tint);
}

}  // namespace engine
