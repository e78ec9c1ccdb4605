/*
 * The sprite is drawn once into an image, and each touch is then tested against that copy's alpha.
 * A touch that hits tints the sprite, and its end restores the colour.
 */
#include "Classes/widgets/ShapeButton.h"

#include "engine/scene/RenderTexture.h"

namespace {

// Out of 255: alpha 50 lets the touch pass, 51 takes it.
constexpr int kLeastTouchableAlpha = 51;
constexpr Color kPressedTint{166, 166, 166};

}  // namespace

Ref<ShapeButton> ShapeButton::create(const std::string& file) {
  Ref<SpriteFrame> picture = SpriteFrame::load(file);
  if (!picture) return nullptr;
  const Ref<ShapeButton> button = make<ShapeButton>();
  button->setFrame(std::move(picture));
  button->initButton();
  return button;
}

void ShapeButton::initButton() {
  // Without this, a second call would leave two listeners and each click would count twice.
  touchListener.remove();
  touchListener = listen(TouchListener{.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                                       .onEnded = [this](const Touch& touch) { onTouchEnded(touch); }});
  // Emptied first: if no canvas can be made, `colorAt` answers clear everywhere.
  hitImage = {};
  const Ref<RenderTexture> canvas = RenderTexture::create(contentSize());
  if (!canvas) return;
  // Drawn in its own space, so that its place, turn and scale do not move the shape.
  canvas->begin();
  canvas->add(*this, transform().inverse().value_or(Transform()));
  canvas->end();
  hitImage = canvas->read();
}

bool ShapeButton::onTouchBegan(const Touch& touch) {
  if (!contains(touch.location) || colorAt(toLocal(touch.location)).a < kLeastTouchableAlpha) return false;
  setColor(kPressedTint);
  return true;
}

void ShapeButton::onTouchEnded(const Touch& touch) {
  // Only the rectangle counts here, so a finger may slide onto a transparent part and still click.
  if (contains(touch.location)) clickCallback(*this);
  setColor(kWhite);
}

Color ShapeButton::colorAt(Vec2 local) const {
  if (hitImage.pixels.empty()) return kClear;
  const auto pixel = [](float fraction, int count) {
    return std::clamp(static_cast<int>(fraction * static_cast<float>(count)), 0, count - 1);
  };
  // Image rows run downwards while local y runs upwards, hence the flip. The far edge gives a
  // fraction of 1, which the clamp turns into the last pixel.
  return hitImage.at(pixel(local.x / contentSize().width, hitImage.width),
                     pixel(1 - local.y / contentSize().height, hitImage.height));
}
