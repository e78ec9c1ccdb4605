/*
 * Looks at coloured sheets through ClippingNode stencils and reads single points of the frame. The
 * sheets fill the view, so where their colour shows is decided by the stencil, its inversion and
 * its alpha threshold. Nesting, siblings and a stencil that changes while it is shown are covered
 * as well.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/actions/Actions.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

class Clipping : public PixelTest {
 protected:
  // A red sheet behind a stencil, over the black frame.
  static Ref<ClippingNode> redThrough(Ref<Node> stencil) {
    const auto clipper = ClippingNode::create(std::move(stencil));
    clipper->addChild(ColorLayer::create(kRed));
    return clipper;
  }
};

TEST_F(Clipping, FollowsTheStencilsAlphaOnEitherSide) {
  // Three squares of 100 points side by side and one point that no stencil covers. The faint
  // square has alpha 60 / 255, about 0.24, which lies above the threshold 0.0001 and below 0.5.
  // The clear square must act like no stencil at all.
  constexpr Vec2 kSolid{50, 50}, kFaint{150, 50}, kEmpty{250, 50}, kBeyond{350, 50};
  const auto stencil = Node::create();
  stencil->addChild(patch(Rect::around(kSolid, {100, 100}), kGreen));
  stencil->addChild(patch(Rect::around(kFaint, {100, 100}), {0, 255, 0, 60}));
  stencil->addChild(patch(Rect::around(kEmpty, {100, 100}), kClear));
  const auto clipper = redThrough(stencil);
  scene().addChild(clipper);

  const struct {
    bool inverted;
    float threshold;
    std::array<Color, 4> seen;
  } cases[] = {{false, 0.0001f, {kRed, kRed, kBlack, kBlack}},
               {false, 0.5f, {kRed, kBlack, kBlack, kBlack}},
               {true, 0.0001f, {kBlack, kBlack, kRed, kRed}},
               {true, 0.5f, {kBlack, kRed, kRed, kRed}}};
  // The same clipper is used throughout, so each change has to take effect at the next drawing.
  for (const auto& [inverted, threshold, seen] : cases) {
    clipper->setInverted(inverted);
    clipper->setAlphaThreshold(threshold);
    // The outer parentheses keep the macro from splitting the array at its commas.
    EXPECT_EQ((std::array{seenAt(kSolid), seenAt(kFaint), seenAt(kEmpty), seenAt(kBeyond)}), seen);
  }
}

TEST_F(Clipping, NestsAndLeavesNothingBehindForItsSiblings) {
  // The hole spans x 100 to 300 and the outer stencil x 0 to 200, so red is left only from 0 to
  // 100. At 150 the hole cuts, at 250 both do, and at 350 only the outer stencil hides the sheet.
  const auto hole = redThrough(patch({{100, 0}, {200, 100}}, kWhite));
  hole->setInverted(true);
  const auto outer = ClippingNode::create(patch({{0, 0}, {200, 100}}, kWhite));
  outer->addChild(hole);
  // Both this stencil and the unclipped blue patch come after the nested pair and lie outside its
  // area, so they vanish if its clipping is not undone.
  const auto sibling = ClippingNode::create(patch({{400, 0}, {100, 100}}, kWhite));
  sibling->addChild(ColorLayer::create(kGreen));
  scene().addChild(outer);
  scene().addChild(sibling);
  scene().addChild(patch({{0, 500}, {100, 100}}, kBlue));

  EXPECT_EQ(seenAt({50, 50}), kRed);
  for (const float x : {150.f, 250.f, 350.f}) EXPECT_EQ(seenAt({x, 50}), kBlack) << x;
  EXPECT_EQ(seenAt({450, 50}), kGreen);
  EXPECT_EQ(seenAt({50, 550}), kBlue);
}

TEST_F(Clipping, ClosesAHoleWhoseStencilShrinksAway) {
  const auto clipper = redThrough(patch({{0, 0}, {100, 100}}, kWhite));
  clipper->setInverted(true);
  clipper->setPosition({200, 200});
  scene().addChild(clipper);
  EXPECT_EQ(seenAt({250, 250}), kBlack);

  // After 0.15 seconds the stencil has no area, and inverted clipping must then show the sheet
  // everywhere, not keep the old hole. The probe is the middle of the former hole: 200 + 50.
  clipper->stencil().run(scaleTo(0.15f, 0));
  advance(0.2f);
  EXPECT_EQ(seenAt({250, 250}), kRed);
}

}  // namespace
