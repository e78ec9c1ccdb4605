/*
 * Pins down the node helpers at their edges: hit boxes under scaling, null arguments, who owns a
 * copied sprite, what survives a change of parent, how long an uncached texture lives and how
 * loose text is parsed. The expected values are part of the contract, including the odd ones such
 * as the wrapped colour.
 */
#include "Classes/utils/NodraHelper3.h"

#include "engine/armature/ArmatureLibrary.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"

namespace {

using NodeHelpers = GameTest;

TEST_F(NodeHelpers, TheHitBoxGrowsWithTheHorizontalScaleAlone) {
  // The node is drawn from (0, 0) and its edge counts as a hit. At scale 2 it is drawn up to (200,
  // 100), yet (300, 150) hits; at one half it is drawn up to (50, 25), yet (30, 10) misses. With
  // scale (1, 2) the box ends at the drawn height of 100, so the vertical scale adds nothing
  // extra.
  const struct {
    Vec2 scale;
    Vec2 point;
    bool hits;
  } cases[] = {
      {{1, 1}, {100, 50}, true},       {{1, 1}, {100.5f, 50}, false}, {{2, 2}, {300, 150}, true},
      {{0.5f, 0.5f}, {30, 10}, false}, {{1, 2}, {50, 100}, true},     {{1, 2}, {50, 102}, false},
      {{0, 0}, {0, 0}, false},
  };
  Node node;
  node.setContentSize({100, 50});
  // Hidden on purpose: the hit test does not ask whether the node is visible.
  node.setVisible(false);
  for (const auto& c : cases) {
    node.setScale(c.scale);
    // The pointer difference is the index of the case, which tells a failure in the table apart.
    EXPECT_EQ(NodraHelper3::isPointInNode(&node, c.point), c.hits) << "case " << &c - cases;
  }
}

TEST_F(NodeHelpers, NullGivesTheNeutralResult) {
  // A bone without a display has to give the same answers as no bone at all.
  const auto emptyBone = Bone::create("empty");
  EXPECT_FALSE(NodraHelper3::isPointInArmature(nullptr, {}));
  EXPECT_FALSE(NodraHelper3::isPointInBone(nullptr, {}));
  EXPECT_FALSE(NodraHelper3::isPointInBone(emptyBone.get(), {}));
  EXPECT_FALSE(NodraHelper3::isNodeIntersectsNode(&scene(), nullptr));
  EXPECT_EQ(NodraHelper3::getNodeCenterWorld(nullptr), Vec2{});
  EXPECT_EQ(NodraHelper3::getNewDisplaySprite(emptyBone.get()), nullptr);
  EXPECT_EQ(NodraHelper3::AddSpriteByFrame("unknown.png", &scene()), nullptr);
}

TEST_F(NodeHelpers, ACopyOfABonesPictureGoesWithItsLastHandle) {
  ASSERT_TRUE(armatures().load("levels/public/box_heart.ExportJson"));
  const auto armature = Armature::create("box_heart");
  const auto bones = armature->bones();
  // Takes the first bone that has a display node, because the copy needs a picture to start from.
  const auto bone = std::ranges::find_if(bones, &Bone::displayNode);
  ASSERT_NE(bone, bones.end());

  auto copy = NodraHelper3::getNewDisplaySprite(bone->get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->contentSize(), (*bone)->displayNode()->contentSize());
  // The caller holds the one reference, so the copy goes when this handle does unless it is added
  // to a parent.
  EXPECT_EQ(copy.use_count(), 1);

  (*bone)->setDisplay((*bone)->displayIndex(), Armature::create("box_heart"));
  // The bone now displays a whole armature, from which no sprite can be copied.
  EXPECT_EQ(NodraHelper3::getNewDisplaySprite(bone->get()), nullptr);
}

TEST_F(NodeHelpers, ANodeKeepsItsPlaceAndItsActionsUnderANewParentButNotItsOrder) {
  const auto from = show(Node::create());
  const auto to = show(Node::create());
  // The node stands at (100, 100) + (20, 40) = (120, 140) in the world. Under a parent at the
  // origin with scale 2 that place is (60, 70).
  from->setPosition({100, 100});
  to->setScale(2);
  const auto node = Node::create();
  node->setPosition({20, 40});
  // A running action, there to show that the move does not stop it.
  node->run(delay(1));
  from->addChild(node, 5, 7);
  const auto sibling = Node::create();
  to->addChild(sibling, 1);

  NodraHelper3::convertToNewParent(node.get(), to.get());
  EXPECT_EQ(node->parent(), to.get());
  EXPECT_EQ(node->position(), (Vec2{60, 70}));
  EXPECT_TRUE(node->hasActions());
  // Order 5 and tag 7 are lost. With order 0 the node comes before the sibling of order 1,
  // although it was added later.
  EXPECT_EQ(node->z(), 0);
  EXPECT_EQ(node->tag(), kNoTag);
  EXPECT_EQ(to->children().front(), node);
}

TEST_F(NodeHelpers, AnUncachedSpriteTakesItsTextureWithIt) {
  // The cached texture is loaded before the memory is measured, so the growth below belongs to a
  // second texture made for the uncached sprite.
  const auto cached = Sprite::create("progress.png");
  const size_t before = Texture::bytesInUse();
  auto sprite = NodraHelper3::spriteCreateWithNoCache("progress.png");
  EXPECT_EQ(sprite->contentSize(), cached->contentSize());
  EXPECT_GT(Texture::bytesInUse(), before);
  sprite.reset();
  EXPECT_EQ(Texture::bytesInUse(), before);
}

// The item is tinted from press to release, and one press with its release makes one click.
TEST_F(NodeHelpers, AMenuItemIsGreyUnderTheFingerAndActsOnRelease) {
  int clicks = 0;
  const auto item = show(NodraHelper3::menuItemSprite("progress.png", [&](Widget&) { ++clicks; }));
  press({1, 1});
  director().compose();
  EXPECT_NE(item->color(), kWhite);
  release({1, 1});
  director().compose();
  EXPECT_EQ(item->color(), kWhite);
  EXPECT_EQ(clicks, 1);
}

TEST_F(NodeHelpers, ParsersSkipEmptyPiecesAndFillUpWithZeros) {
  // The pieces are 10, -20.9 and 30. The empty one between the commas is skipped, the fraction is
  // cut off towards zero, and the missing height becomes 0.
  EXPECT_EQ(NodraHelper3::stringToRect("{10,,-20.9; 30}", "{},;"), (Rect{{10, -20}, {30, 0}}));
  // A piece that is no number still takes its place as 0, and the surplus 3 is ignored.
  EXPECT_EQ(NodraHelper3::stringToPoint("x,2,3", ","), (Vec2{0, 2}));
  // A channel keeps the low byte: 300 - 256 = 44.
  EXPECT_EQ(NodraHelper3::stringToColor3B("300,0", ","), (Color{44, 0, 0}));
}

}  // namespace
