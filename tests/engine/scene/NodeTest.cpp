/*
 * Checks how nodes are placed, ordered, updated, released and batched. Drawing is judged without
 * pixels: the director composes the scene and the tests read the quads and draw calls of the
 * resulting list. Updates are judged by which actions and timers have run after a step, and in
 * which order.
 */
#include "engine/actions/Actions.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class NodeTest : public EngineTest {
 protected:
  // A square that can be told from the others in the draw list by its red.
  static Ref<ColorLayer> square(std::uint8_t red, std::uint8_t alpha = kOpaque) {
    auto layer = ColorLayer::create({red, 0, 0, alpha});
    layer->setContentSize({10, 10});
    return layer;
  }

  static Ref<Sprite> picture(const Ref<Texture>& texture, Vec2 position) {
    auto sprite = Sprite::createWithFrame(SpriteFrame::of(texture, 1));
    sprite->setPosition(position);
    return sprite;
  }

  // Reads one channel of the first corner of each quad, in drawing order: red to tell the squares
  // apart, alpha for their opacity.
  static std::vector<int> drawn(std::uint8_t Color::*channel) {
    std::vector<int> values;
    for (const Quad& quad : director().compose().quads()) values.push_back(quad[0].color.*channel);
    return values;
  }
};

MATCHER_P(IsNear, point, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return distance(arg, point) < 0.01f;
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorWithYUp) {
  auto node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchor(kMiddle);
  node->setPosition({300, 400});
  node->setRotation(90);
  node->setScale(2);
  scene().addChild(node);

  // The anchor puts local (50, 25) on (300, 400). The probe is 50 to its right, 100 after scaling,
  // and a quarter turn clockwise makes that 100 down.
  EXPECT_THAT(node->toWorld({100, 25}), IsNear(Vec2{300, 300}));
  // The other way: 50 to the right in the world is 25 upwards inside the node, from (50, 25) to
  // (50, 50).
  EXPECT_THAT(node->toLocal({350, 400}), IsNear(Vec2{50, 50}));
  // Scaled and turned, the node is 100 wide and 200 high about (300, 400).
  EXPECT_THAT(node->boundingBox().origin, IsNear(Vec2{250, 300}));
}

TEST_F(NodeTest, DrawsByZWithNegativesBeforeTheParentAndTiesInOrderOfArrival) {
  auto parent = square(3);
  auto raised = square(6);
  parent->addChild(square(7), 5);
  parent->addChild(raised, 0);
  parent->addChild(square(4), 0);
  parent->addChild(square(5), 0);
  parent->addChild(square(2), -1);
  parent->addChild(square(1), -2);
  // Setting z counts as a new arrival even if the value stays the same, so 6 falls behind 4 and 5
  // although it was added before them.
  raised->setZ(0);
  scene().addChild(parent);

  EXPECT_THAT(drawn(&Color::r), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(NodeTest, ALayerFillsTheVisibleAreaIsPlacedByItsCornerAndScalesAboutItsMiddle) {
  director().view().setDesignResolution({720, 1080}, ResolutionPolicy::ShowAll);
  auto layer = Layer::create();
  layer->setPosition({10, 20});
  EXPECT_THAT(layer->toWorld({0, 0}), IsNear(Vec2{10, 20}));
  // The layer is 720 by 1080, so its middle (360, 540) stays at (370, 560) while the corner moves
  // halfway towards it: 370 - 180 = 190 and 560 - 270 = 290.
  layer->setScale(0.5f);
  EXPECT_THAT(layer->toWorld({360, 540}), IsNear(Vec2{370, 560}));
  EXPECT_THAT(layer->toWorld({0, 0}), IsNear(Vec2{190, 290}));
}

TEST_F(NodeTest, OpacityReachesOnlyTheChildrenOfANodeThatCascades) {
  auto cover = square(0, 100);
  cover->addChild(square(0));
  auto group = Node::create();
  group->setCascadesOpacity(true);
  group->setOpacity(51);
  group->addChild(square(0));
  scene().addChild(cover);
  scene().addChild(group);

  // The cover keeps its alpha of 100 to itself, so its child stays at 255. The group passes on its
  // 51, which its opaque child then shows.
  EXPECT_THAT(drawn(&Color::a), ElementsAre(100, 255, 51));
}

TEST_F(NodeTest, NothingUnderAScaleOfZeroIsHit) {
  auto parent = Node::create();
  auto child = square(0);
  parent->addChild(child);
  EXPECT_TRUE(child->contains({0, 0}));
  parent->setScale(0);
  EXPECT_FALSE(child->contains({0, 0}));
  // A scale of zero has no inverse, so toLocal must fall back on something finite instead of
  // dividing by zero.
  EXPECT_TRUE(std::isfinite(child->toLocal({0, 0}).length()));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndDoesNoMore) {
  WeakRef<Node> watched;
  bool aliveAfterRemoval = false;
  int laterCalls = 0;
  {
    auto node = Node::create();
    watched = node;
    scene().addChild(node);
    // The action watches the node weakly, so it does not keep alive what it removes.
    node->run(sequence(call([&] {
                         watched.lock()->removeFromParent();
                         aliveAfterRemoval = !watched.expired();
                       }),
                       call([&] { ++laterCalls; })));
    // This action holds a Ref to the node that runs it, a circle that is broken only if removal
    // also drops the actions.
    node->run(sequence(delay(1), call([held = node] {})));
    node->timers().schedule("tick", 0, [&](float) { ++laterCalls; });
  }
  step();
  EXPECT_TRUE(aliveAfterRemoval);
  EXPECT_TRUE(watched.expired());
  // Neither the second part of the sequence nor the timer, due in the same step, may run after the
  // removal.
  EXPECT_EQ(laterCalls, 0);
}

TEST_F(NodeTest, WhatBecomesBusyAfterQuietFramesRunsFromTheNextStepInTheOrderOfTheTree) {
  std::vector<std::string> calls;
  // The handlers take any arguments, so one maker serves both actions, which pass none, and
  // timers, which pass a float.
  const auto noting = [&](std::string name) { return [&calls, name](auto&&...) { calls.push_back(name); }; };
  const auto named = [&](std::string name) {
    auto node = Node::create();
    node->setName(std::move(name));
    return node;
  };
  auto idle = named("idle");
  auto timed = named("timed");
  auto later = named("later");
  scene().addChild(idle);
  scene().addChild(timed);
  scene().addChild(later);
  timed->timers().schedule("note", 0, noting("timed"));
  // For three steps idle and later have nothing to do; each change below must then bring its node
  // into the very next step.
  step(3);
  const auto nextStep = [&] {
    calls.clear();
    step();
    return calls;
  };

  idle->run(repeatForever(call(noting("idle"))));
  EXPECT_THAT(nextStep(), ElementsAre("idle", "timed"));
  later->timers().schedule("note", 0, noting("later"));
  EXPECT_THAT(nextStep(), ElementsAre("idle", "timed", "later"));
  // With z 1 it now comes after its siblings, and the order of updates follows.
  idle->setZ(1);
  EXPECT_THAT(nextStep(), ElementsAre("timed", "later", "idle"));
  auto child = named("child");
  child->timers().schedule("note", 0, noting("child"));
  // The timer was set before the child joined the tree. It runs after its parent and before the
  // parent's next sibling.
  timed->addChild(child);
  EXPECT_THAT(nextStep(), ElementsAre("timed", "child", "later", "idle"));
  child->removeFromParent();
  EXPECT_THAT(nextStep(), ElementsAre("timed", "later", "idle"));
}

TEST_F(NodeTest, QuadsOfOneTextureShareADrawCallUnlessSomethingLiesBetweenThem) {
  const Image image{20, 20, Pixels(400)};
  const Ref<Texture> tools = renderBackend().createTexture(image);
  const Ref<Texture> stars = renderBackend().createTexture(image);
  // In each row the two pictures of 20 points overlap, but the rows are 100 apart. All the tools
  // can therefore be drawn first and all the stars after them, in two calls.
  for (const float y : {100.f, 200.f, 300.f}) {
    scene().addChild(picture(tools, {100, y}));
    scene().addChild(picture(stars, {105, y}));
  }
  const DrawList& list = director().compose();
  EXPECT_EQ(list.drawCalls(), 2);
  // The third quad is the tool of the third row, not a star; its first corner is (100 - 10, 300 -
  // 10).
  EXPECT_THAT(list.quads()[2][0].position, IsNear(Vec2{90, 290}));

  // It lies over the star of the middle row, so it cannot join the tools drawn before that star
  // and needs a call of its own.
  scene().addChild(picture(tools, {105, 200}));
  EXPECT_EQ(director().compose().drawCalls(), 3);
}

TEST_F(NodeTest, AFrameInWhichNothingIsMadeOrRemovedAllocatesNothing) {
  auto node = square(1);
  scene().addChild(node);
  node->run(repeatForever(sequence(together(moveBy(0.1f, {5, 0}), rotateBy(0.2f, 9)), call([] {}))));
  // The name is too long for the usual short-string buffer, so copying it in a frame would show as
  // an allocation.
  node->timers().schedule("a timer with a long name", 0.1f, [](float) {});
  node->listen(TouchListener{.onBegan = [](const Touch&) { return true; }, .onMoved = [](const Touch&) {}});
  // The touch and the first drawing come before the count starts, so one-time growth of buffers is
  // not charged to the frames.
  press({1, 1});
  slide({2, 2});
  director().draw();

  const size_t before = allocationsSoFar();
  for (int frame = 0; frame < 60; ++frame) {
    slide({3, 3});
    director().draw();
  }
  EXPECT_EQ(allocationsSoFar(), before);
  // Proves that the counter works at all; one that stands still would pass the check above.
  scene().addChild(Node::create());
  EXPECT_GT(allocationsSoFar(), before);
}

}  // namespace
