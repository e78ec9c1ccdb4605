/*
 * Draws scenes or hand-made draw lists through the GLES back end and compares the colours read
 * back. World points have y upwards, while the rows of an Image run down from the top. Most tests
 * build nodes and let the director compose them; those about long batches fill a DrawList
 * themselves, which is reset with the frame's area first and finished before drawFrame.
 */
#include "engine/render/GlesBackend.h"

#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using Gles = PixelTest;

constexpr Rect kFrameArea{{}, {640, 960}};
constexpr Rect kSquare{{100, 100}, {200, 200}};

// Cuts its children off at a world rectangle, as a scroll view does.
class Window final : public Node {
 protected:
  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override {
    // The clip applies to what is added to the list from then on, so the outer one is put back
    // after the children; otherwise later siblings would be cut too.
    const Clip outer = list.clip();
    list.clipTo(kSquare);
    Node::drawTree(list, toWorld, opacity);
    list.setClip(outer);
  }
};

TEST_F(Gles, ShowsAPictureUprightAndReadsTheFrameBackUpright) {
  const auto sprite = spriteOf({2, 2, {kRed, kGreen, kBlue, kWhite}});
  // The centre lies 100 points from the left and the top edge, so the four pixels of the picture
  // meet at (100, 100) of the image and each probe falls well inside one of them. Row 950 would
  // show the picture if the frame were read upside down.
  sprite->setPosition({100, 860});
  sprite->setScale(200);
  scene().addChild(sprite);

  const Image image = shot();
  EXPECT_THAT(image.at(10, 10), LooksLike(kRed));
  EXPECT_THAT(image.at(190, 10), LooksLike(kGreen));
  EXPECT_THAT(image.at(10, 190), LooksLike(kBlue));
  EXPECT_THAT(image.at(10, 950), LooksLike(kBlack));
}

TEST_F(Gles, BlendsPremultipliedPictures) {
  scene().addChild(ColorLayer::create({0, 0, 200}));
  const auto sprite = patch(kSquare, {255, 0, 0, 128});
  scene().addChild(sprite);

  // Premultiplied, the patch is red 128 with alpha one half. Over blue 200 that leaves 200 / 2 =
  // 100 of the blue. Opacity 128 halves the patch again, to red 64 with alpha one quarter, and 150
  // of the blue stays. Adding keeps all 200.
  const struct {
    Blend blend;
    int opacity;
    Color seen;
  } cases[] = {{kBlendOver, 255, {128, 0, 100}},
               {kBlendOver, 128, {64, 0, 150}},
               {kBlendAdd, 255, {128, 0, 200}},
               {kBlendErase, 255, kBlack}};
  for (const auto& [blend, opacity, seen] : cases) {
    sprite->setBlend(blend);
    sprite->setOpacity(opacity);
    EXPECT_THAT(seenAt(kSquare.centre()), LooksLike(seen));
  }
}

TEST_F(Gles, CutsAtTheScissorAlsoInAViewportBetweenBars) {
  const auto window = make<Window>();
  window->addChild(ColorLayer::create(kRed));
  scene().addChild(ColorLayer::create(kBlue));
  scene().addChild(window);
  // Drawn after the window and outside its square, so it shows only if the scissor has been lifted
  // again.
  scene().addChild(patch({{500, 800}, {50, 50}}, kGreen));

  // The second viewport is half as large and moved, so the scissor must be scaled and moved with
  // it: world x 102 falls on pixel 200 + 102 / 2 = 251. The probes lie two points from each edge,
  // which is one pixel there.
  for (const Viewport& viewport : {Viewport{0, 0, 640, 960}, Viewport{200, 100, 320, 480}}) {
    backend->setViewport(viewport);
    for (const Vec2 inside : {Vec2{102, 102}, {298, 298}}) EXPECT_THAT(seenAt(inside), LooksLike(kRed));
    for (const Vec2 outside : {Vec2{98, 200}, {302, 200}, {200, 98}, {200, 302}}) {
      EXPECT_THAT(seenAt(outside), LooksLike(kBlue));
    }
    EXPECT_THAT(seenAt({525, 825}), LooksLike(kGreen));
  }

  // Nothing is drawn after this, so readFrame gives the last frame, drawn in the small viewport,
  // but read over the full area. That picture began at x 200, so x 198 lies beside it.
  backend->setViewport({0, 0, 640, 960});
  EXPECT_THAT(colorAt(backend->readFrame(), {198, 300}, kFrameArea), LooksLike(kBlack)) << "a bar";
}

// Hairlines that a sampler could step over or hit, depending on where the sprite stands.
TEST_F(Gles, KeepsFineLinesEvenAtHalfSize) {
  Image lines{400, 400, Pixels(400 * 400, kBlack)};
  // Every fourth column is white, so a true average is 255 / 4, about 64, wherever the sprite
  // stands.
  for (size_t i = 0; i < lines.pixels.size(); ++i) {
    if (i % lines.width % 4 == 0) lines.pixels[i] = kWhite;
  }
  const auto sprite = spriteOf(lines);
  sprite->setScale(0.5f);
  scene().addChild(sprite);

  for (const float shift : {0.f, 0.25f, 0.5f, 0.75f}) {
    sprite->setPosition({320 + shift, 480});
    const Image image = shot();
    // Without the smaller copies a line is either missed, or takes half or all of a pixel.
    for (int x = 290; x < 350; ++x) ASSERT_NEAR(image.at(x, 480).r, 64, 8) << shift << ' ' << x;
  }
}

TEST_F(Gles, DrawsAPileOfMoreTexturesThanItHasDrawCalls) {
  constexpr int kPile = 24;
  const auto shadeOf = [](int i) { return Color{static_cast<std::uint8_t>(10 * i), 0, 100}; };
  // Each patch covers all but the left 20 points of the one before, so patch i is seen from 20 * i
  // to 20 * i + 20 and a wrong order would show. The largest shade, 10 * 23 = 230, still fits a
  // byte.
  for (int i = 0; i < kPile; ++i) scene().addChild(patch({{20.f * i, 0}, {100, 100}}, shadeOf(i)));

  EXPECT_EQ(director().compose().drawCalls(), DrawList::kMostDrawCalls);
  const Image frame = shot();
  for (int i = 0; i < kPile; ++i) EXPECT_THAT(frame.at(20 * i + 10, 900), LooksLike(shadeOf(i))) << i;
}

// A thousand copies of one small patch and another beside it are the two smallest of more batches than there
// are calls, so they are drawn in one call, whose corners go to the driver in more than one piece.
TEST_F(Gles, DrawsAPairOfBatchesTooLongForOnePiece) {
  constexpr Rect kFirst{{0, 0}, {10, 10}};
  constexpr Rect kSecond{{20, 0}, {10, 10}};
  const auto red = patch(kFirst, kRed);
  for (int i = 0; i < 1000; ++i) {
    // Sharing the frame means sharing its texture, which lets the copies join one batch.
    const auto copy = Sprite::createWithFrame(red->frame());
    copy->setPosition(kFirst.centre());
    copy->setScale({kFirst.size.width, kFirst.size.height});
    scene().addChild(copy);
  }
  scene().addChild(patch(kSecond, kGreen));
  // These are kMostDrawCalls - 1 batches; the red and the green one make it one more than the
  // limit, so one pair has to be merged.
  for (int i = 0; i < DrawList::kMostDrawCalls - 1; ++i) {
    scene().addChild(patch({{40.f + 20 * i, 100}, {100, 100}}, kBlue));
  }

  EXPECT_EQ(director().compose().drawCalls(), DrawList::kMostDrawCalls);
  EXPECT_THAT(seenAt(kFirst.centre()), LooksLike(kRed));
  EXPECT_THAT(seenAt(kSecond.centre()), LooksLike(kGreen));
}

TEST_F(Gles, DrawsAPictureAlikeWhateverSharesItsBatch) {
  Image stripes{64, 64, Pixels(64 * 64, kBlack)};
  // A row is 64 pixels, a multiple of 8, so the stripes line up from row to row and stand upright.
  for (size_t i = 0; i < stripes.pixels.size(); i += 8) std::fill_n(&stripes.pixels[i], 3, kWhite);
  const auto sprite = spriteOf(stripes);
  // The fraction puts the stripes off the pixel grid, so their edges take mixed colours that would
  // change with any difference in sampling.
  sprite->setPosition({320.3f, 480});
  scene().addChild(sprite);
  const Image alone = shot();

  // Same texture, but another scale and opacity. It stays at the origin, far from the row that is
  // compared.
  const auto small = Sprite::createWithFrame(sprite->frame());
  small->setScale(0.3f);
  small->setOpacity(100);
  scene().addChild(small);
  const Image together = shot();
  for (int x = 300; x < 340; ++x) ASSERT_THAT(together.at(x, 480), LooksLike(alone.at(x, 480))) << x;
}

TEST_F(Gles, DrawsEveryQuadOfABatchLongerThanAnyBefore) {
  // The counts grow, so each frame needs more room than the last. The green quad is added at the
  // end and would be the first to go missing if a batch were cut short.
  for (const int count : {1, 3, 300, 5000}) {
    DrawList list;
    list.reset(kFrameArea);
    for (int i = 0; i < count; ++i) list.addQuad(nullptr, {}, {{}, {1, 1}}, {}, kRed);
    list.addQuad(nullptr, {}, kSquare, {}, kGreen);
    list.finish();
    backend->drawFrame(list);
    EXPECT_THAT(colorAt(backend->readFrame(), kSquare.centre(), kFrameArea), LooksLike(kGreen)) << count;
  }
}

TEST_F(Gles, DrawsABatchOfMoreQuadsThanItsIndicesReach) {
  DrawList list;
  list.reset(kFrameArea);
  // With the green one, 20001 quads have 80004 corners, more than the 65536 that a 16-bit index
  // can tell apart.
  for (int i = 0; i < 20000; ++i) list.addQuad(nullptr, {}, {{}, {1, 1}}, {}, kRed);
  list.addQuad(nullptr, {}, kSquare, {}, kGreen);
  list.finish();
  backend->drawFrame(list);
  EXPECT_THAT(colorAt(backend->readFrame(), kSquare.centre(), kFrameArea), LooksLike(kGreen));
}

TEST_F(Gles, APictureFromTheLoaderIsWholeThoughItsRowsCameInBands) {
  // Tall enough for several bands, and no two rows alike.
  Image picture{64, 4000, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Red and green hold the low and the high byte of the row number, so a band that lands in
      // the wrong place changes the pixels. Blue tells the columns apart and reaches 63 * 4 = 252.
      picture.pixels.push_back(
          {static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 8), static_cast<uint8_t>(x * 4), 255});
    }
  }
  const std::string whole = picture.toPng();
  std::string damaged = whole;
  // Damage at nine tenths leaves the header and much of the data readable, so the failure comes
  // late and the picture must still be dropped as a whole.
  damaged[damaged.size() * 9 / 10] ^= 0x55;

  std::vector<Ref<Texture>> loaded;
  textures().loadInBackground({writeFile("whole.png", whole), writeFile("damaged.png", damaged)},
                              [&loaded](const auto& textures) { loaded = textures; });
  step(3);
  // The result has one entry for each path, in the order asked for, and an empty one where loading
  // failed.
  ASSERT_EQ(loaded.size(), 2u);
  ASSERT_TRUE(loaded[0]);
  EXPECT_TRUE(backend->read(*loaded[0]).pixels == picture.pixels);
  EXPECT_FALSE(loaded[1]);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("damaged.png")));
}

TEST_F(Gles, RefusesAPictureThatTheDriverCannotHold) {
  // The pixels match the stated size, so the width alone is the reason for the refusal.
  EXPECT_FALSE(backend->createTexture({100000, 1, Pixels(100000, kRed)}));
  EXPECT_THAT(takeProblems(), testing::SizeIs(1));
}

}  // namespace
