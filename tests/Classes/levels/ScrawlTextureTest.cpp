/*
 * Paints on a 200 by 100 canvas and reads the pixels back to see where ink landed. The first tests
 * call the canvas directly with pen, size and brush type; the last goes through the signature pad,
 * which turns touches into strokes.
 */
#include "Classes/levels/drawing/ScrawlTexture.h"

#include "Classes/levels/drawing/SignatureNode.h"
#include "tests/support/PixelTest.h"

namespace {

constexpr const char* kPen = "levels/public/solid_brush50.png";
constexpr Rect kCanvas{{100, 100}, {200, 100}};

class ScrawlTextureTest : public PixelTest {
 protected:
  static Ref<ScrawlTexture> makeCanvas() {
    Ref<ScrawlTexture> canvas = ScrawlTexture::create(200, 100);
    // Centred on kCanvas, so that world points and the rectangle used for reading pixels agree.
    canvas->setPosition(kCanvas.centre());
    canvas->setAllowPaint(true);
    return canvas;
  }

  static Color inkAt(const RenderTexture& canvas, Vec2 world) {
    return colorAt(canvas.read(), world, kCanvas);
  }
};

TEST_F(ScrawlTextureTest, ASegmentIsStampedFromItsFirstPointAndStopsShortOfItsLast) {
  const Ref<ScrawlTexture> canvas = makeCanvas();
  canvas->setUpPen(kBrushTypeBrush, kPen, 1);
  canvas->setPenSize(0.02f);
  canvas->paint({120.5f, 150.5f}, {130.5f, 150.5f});
  // Only half a unit long, yet its first point is stamped. The longer segment above marks columns
  // 120 to 129 and leaves out 130, where it ends.
  canvas->paint({140.5f, 150.5f}, {141, 150.5f});
  for (int x = 118; x < 144; ++x) {
    const bool stamped = (x >= 120 && x < 130) || x == 140;
    EXPECT_EQ(inkAt(*canvas, {static_cast<float>(x) + 0.25f, 150.25f}).a > 0, stamped) << x;
  }
}

TEST_F(ScrawlTextureTest, AnEraserClearsItsWholeRectangleUnlessPaintingIsOff) {
  const Ref<ScrawlTexture> canvas = makeCanvas();
  canvas->clear(kRed);
  canvas->setUpPen(kBrushTypeBrush, kPen, 1);
  canvas->setBrushType(kBrushTypeEraser);
  EXPECT_EQ(canvas->getBrushType(), kBrushTypeEraser);
  canvas->paint({150, 150}, {150, 150});
  canvas->setAllowPaint(false);
  canvas->paint({250, 150}, {250, 150});

  // This point is 23 off the centre both ways, about 32.5 in a straight line, so a round stamp
  // that ends before 177 would miss it.
  EXPECT_THAT(inkAt(*canvas, {173, 173}), LooksLike(kClear));
  EXPECT_THAT(inkAt(*canvas, {177, 150}), LooksLike(kRed));
  EXPECT_THAT(inkAt(*canvas, {250, 150}), LooksLike(kRed));
}

TEST_F(ScrawlTextureTest, WithoutAPenItOnlyComplains) {
  const Ref<ScrawlTexture> canvas = makeCanvas();
  canvas->setPenColor(kRed);
  canvas->paint({150, 150}, {160, 150});
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("m_pPen can not be NULL."),
                                                   testing::HasSubstr("m_pPen should be setup first.")));
}

TEST_F(ScrawlTextureTest, ThePadDrawsOnlyStrokesThatStartOnIt) {
  const Ref<SignatureNode> pad = SignatureNode::createWithContentSize(kCanvas.size);
  pad->setPosition(kCanvas.centre());
  scene().addChild(pad);
  // Crosses the pad but starts at x = 50, left of its edge at 100, so it leaves no ink. The next
  // stroke starts inside and is drawn up to that edge.
  drag({50, 120}, {250, 120});
  drag({250, 180}, {50, 180});

  // Relies on the canvas being the pad's first child; the cast throws if it is something else.
  const RenderTexture& canvas = dynamic_cast<RenderTexture&>(*pad->children().front());
  EXPECT_EQ(inkAt(canvas, {150, 120}).a, 0);
  EXPECT_GT(inkAt(canvas, {101, 180}).a, 240);
}

}  // namespace
