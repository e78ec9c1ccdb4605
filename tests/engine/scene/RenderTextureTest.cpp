/*
 * Paints patches into a canvas of 200 by 100 points, then checks the image read back and the
 * rendered scene. The canvas is centred on its own area, so both checks share one set of
 * coordinates. Nodes go in through paint() or between a begin and end().
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/ClippingNode.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

constexpr Rect kArea{{}, {200, 100}};

class Canvas : public PixelTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PixelTest::SetUp());
    canvas = RenderTexture::create(kArea.size);
    canvas->setPosition(kArea.centre());
    scene().addChild(canvas);
  }

  Color storedAt(Vec2 point) const { return colorAt(canvas->read(), point, kArea); }

  Ref<RenderTexture> canvas;
};

TEST_F(Canvas, IsUprightWhenShownAndWhenRead) {
  canvas->paint(*patch({{0, 50}, {50, 50}}, kRed));

  const Image image = canvas->read();
  // Two pixels make a point and rows count down from the top, so the patch at y 50 to 100 fills
  // rows 0 to 99.
  EXPECT_EQ(image.width, 400);
  EXPECT_EQ(image.at(5, 5), kRed);
  EXPECT_EQ(image.at(5, 195), kClear);
  EXPECT_EQ(seenAt({25, 75}), kRed);
  EXPECT_EQ(seenAt({25, 25}), kBlack);
}

TEST_F(Canvas, KeepsEveryStampOfAPassUntilItIsErasedOrCleared) {
  const auto pen = patch({{}, {10, 10}}, kGreen);
  canvas->begin();
  // One node is stamped 161 times in a pass, so add() must take its position at once; read at
  // end(), it would leave one stamp at 180.
  for (float x = 20; x <= 180; ++x) {
    pen->setPosition({x, 30});
    canvas->add(*pen);
  }
  canvas->end();
  pen->setBlend(kBlendErase);
  pen->setPosition({100, 30});
  canvas->paint(*pen);
  EXPECT_EQ((std::array{storedAt({20, 30}), storedAt({100, 30}), storedAt({180, 30})}),
            (std::array{kGreen, kClear, kGreen}));

  // Stored colours are premultiplied: red becomes 255 * 128 / 255 = 128.
  canvas->clear({255, 0, 0, 128});
  EXPECT_THAT(storedAt({20, 30}), LooksLike(Color{128, 0, 0, 128}));
}

TEST_F(Canvas, ShowsLaterChangesInASmallCopyThatOutlivesIt) {
  const auto copy = Sprite::createWithFrame(canvas->frame());
  copy->setPosition({320, 480});
  copy->setScale(0.25f);
  scene().addChild(copy);
  canvas->clear(kRed);
  EXPECT_EQ(seenAt({320, 480}), kRed);

  canvas->clear(kBlue);
  // The exchange empties the fixture's reference too, so the copy has to show blue without help
  // from the canvas node.
  std::exchange(canvas, nullptr)->removeFromParent();
  step();
  EXPECT_EQ(seenAt({320, 480}), kBlue);
}

TEST_F(Canvas, TakesMasksAndAParentsPlace) {
  const auto clipper = ClippingNode::create(patch({{0, 0}, {50, 50}}, kWhite));
  clipper->addChild(ColorLayer::create(kRed));
  canvas->beginWithClear(kBlue);
  canvas->add(*clipper, Transform::of({100, 50}));
  canvas->end();

  EXPECT_EQ(storedAt({125, 75}), kRed);
  EXPECT_EQ(storedAt({175, 75}), kBlue);
  EXPECT_EQ(storedAt({125, 25}), kBlue);
}

}  // namespace
