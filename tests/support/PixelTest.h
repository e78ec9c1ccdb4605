// The fixture of tests that look at real pixels: the engine on its OpenGL ES back end, off screen, 640 by
// 960.
#pragma once

#include <ostream>

#include "engine/render/GlesBackend.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

class PixelTest : public EngineTest {
 protected:
  void SetUp() override {
    backend = engine::GlesBackend::installOffscreen(640, 960);
    ASSERT_TRUE(backend) << testing::PrintToString(logLines());
  }

  ~PixelTest() override {
    engine::director().shutDown();
    engine::setRenderBackend({});
  }

  // Draws the running scene.
  engine::Image shot() {
    engine::director().draw();
    return backend->readFrame();
  }

  // Draws the running scene, and gives what is seen at a world point.
  engine::Color seenAt(engine::Vec2 world) {
    return colorAt(shot(), world, engine::director().view().frameInWorld());
  }

  // The pixel at a point of an image that shows `area`.
  static engine::Color colorAt(const engine::Image& image, engine::Vec2 point, const engine::Rect& area) {
    return image.at(static_cast<int>((point.x - area.left()) / area.size.width * image.width),
                    static_cast<int>((area.top() - point.y) / area.size.height * image.height));
  }

  // A sprite of these pixels, at the density of the baked pictures.
  static engine::Ref<engine::Sprite> spriteOf(const engine::Image& image) {
    return engine::Sprite::createWithFrame(
        engine::SpriteFrame::of(engine::renderBackend().createTexture(image), engine::kPixelsPerPoint));
  }

  // A sprite that fills a rectangle of its parent with one colour.
  static engine::Ref<engine::Sprite> patch(const engine::Rect& rect, engine::Color color) {
    const auto sprite = spriteOf({2, 2, engine::Pixels(4, color.premultiplied())});
    sprite->setPosition(rect.centre());
    sprite->setScale({rect.size.width, rect.size.height});
    return sprite;
  }

  engine::GlesBackend* backend = nullptr;
};

// Matches a colour to within the rounding of the graphics driver.
MATCHER_P(LooksLike, wanted, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

namespace engine {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

inline void PrintTo(Color color, std::ostream* out) {
  *out << formatText("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace engine
