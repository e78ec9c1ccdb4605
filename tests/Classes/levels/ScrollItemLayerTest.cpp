/*
 * Runs a belt that carries items downwards, and checks its motion, its timing and the answer to a
 * hit. Items enter at the top and ride in the items node, oldest first; those that leave the
 * bottom are used again. The three callbacks write to one list, so a test can tell which kind was
 * hit and how often.
 */
#include "Classes/levels/ObjectPool.h"
#include "Classes/levels/ScrollItemLayer.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/Bone.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class ScrollItemLayerTest : public GameTest {
 protected:
  ScrollItemLayerTest() {
    // The belt already exists here, since members are made before the constructor's body runs, but
    // the armature file is loaded before a test starts it.
    armatures().load("blocks/CleanWork.ExportJson");
    belt->setPosition({320, -80});
    belt->rightPlateCallback = [this](Node& plate) {
      heard.emplace_back("plate");
      caughtPlate = &plate;
    };
    belt->bombCallback = [this] { heard.emplace_back("bomb"); };
    belt->wrongFoodCallback = [this] { heard.emplace_back("food"); };
  }

  std::vector<Armature*> items() const {
    std::vector<Armature*> riding;
    // A child that is no armature gives a null entry, which the recycling test uses to find a
    // stranger.
    for (const Ref<Node>& child : belt->getItemsNode().children())
      riding.push_back(dynamic_cast<Armature*>(child.get()));
    return riding;
  }

  // Lets the belt run until an item of that kind is on the screen, ready to be hit.
  Armature* waitFor(int kind) {
    // Gives up after 3600 frames, a minute at 60 a second, since the kinds come in no order that
    // the test can count on.
    for (int frame = 0; frame < 60 * 60; ++frame) {
      step();
      for (Armature* item : items()) {
        // An item that is playing is still reacting to a hit, and an invisible one is spent;
        // neither can be hit.
        if (item->tag() == kind && item->isVisible() && !item->isPlaying() && worldOf(*item).y < 900)
          return item;
      }
    }
    ADD_FAILURE() << "no item of kind " << kind;
    return nullptr;
  }

  Vec2 worldOf(const Node& item) const { return belt->getItemsNode().toWorld(item.position()); }
  Rect around(const Node& item) const { return {worldOf(item) - Vec2{60, 60}, {120, 120}}; }

  Ref<ScrollItemLayer> belt = show(ScrollItemLayer::create());
  std::vector<std::string> heard;
  Node* caughtPlate = nullptr;
};

TEST_F(ScrollItemLayerTest, MovesItsBeltAndItsItemsDownByFourATickAndBringsAnItemEveryInterval) {
  belt->start(0.5f);
  step();
  const Node& tile = *belt->children().front()->children().front();  // a length of the belt, under the items
  EXPECT_EQ(tile.position().y, -4);
  // The first item is due 1.2 seconds after the wait of 0.5, at 1.7, so at 1.6 there is still
  // none.
  advance(0.5f + 1.1f);  // the wait, then nearly the first interval
  EXPECT_THAT(items(), SizeIs(0));
  while (items().empty()) step();
  EXPECT_EQ(items()[0]->position(), (Vec2{0, 1136}));
  step();
  EXPECT_EQ(items()[0]->position(), (Vec2{0, 1132}));
  advance(1.2f * 3);
  EXPECT_THAT(items(), SizeIs(4));

  // The belt has no end: a tile that leaves the bottom goes on above the other, with no gap.
  const auto& lengths = belt->children().front()->children();
  // At 4 units a frame these 1200 frames move the belt by 4800.
  for (int frame = 0; frame < 20 * 60; ++frame) {
    step();
    const float low = std::min(lengths[0]->position().y, lengths[1]->position().y);
    const float high = std::max(lengths[0]->position().y, lengths[1]->position().y);
    // The two lengths must stay exactly one height apart, or a gap or an overlap would show.
    ASSERT_EQ(high - low, lengths[0]->contentSize().height) << frame;
    ASSERT_GE(low, -lengths[0]->contentSize().height) << frame;
  }
}

TEST_F(ScrollItemLayerTest, AHitPlaysTheItemsReactionAndTellsTheOwnerOnce) {
  belt->start(0);
  Armature* bomb = waitFor(ScrollItemLayer::kBomb);
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(belt->checkRectTouchEvent(around(*bomb)));
  EXPECT_FALSE(belt->checkRectTouchEvent(around(*bomb)));  // it is going off
  // The reaction ends with the bomb hidden but still riding, and it must not be hit a second time.
  advance(1);
  EXPECT_FALSE(bomb->isVisible());
  EXPECT_FALSE(belt->checkRectTouchEvent(around(*bomb)));

  Armature* plate = waitFor(ScrollItemLayer::kRightPlate);
  ASSERT_TRUE(plate);
  EXPECT_TRUE(belt->checkRectTouchEvent(around(*plate)));
  // The owner gets the picture on the plate's bone, not the whole armature.
  EXPECT_EQ(caughtPlate, plate->bone("plate")->displayNode());
  advance(1);
  EXPECT_FALSE(plate->isVisible());

  // Leftovers only shake, and can be hit again once they have.
  Armature* food = waitFor(ScrollItemLayer::kWrongFood);
  ASSERT_TRUE(food);
  EXPECT_TRUE(belt->checkRectTouchEvent(around(*food)));
  EXPECT_FALSE(belt->checkRectTouchEvent(around(*food)));
  advance(1);
  EXPECT_TRUE(food->isVisible());
  EXPECT_TRUE(belt->checkRectTouchEvent(around(*food)));
  EXPECT_THAT(heard, ElementsAre("bomb", "plate", "food", "food"));
}

TEST_F(ScrollItemLayerTest, ARectangleOverSeveralItemsHitsTheOldestOnly) {
  belt->start(0);
  // Items come at 1.2, 2.4 and 3.6 seconds, so three are riding at 3.7.
  advance(3.7f);
  ASSERT_THAT(items(), SizeIs(3));
  // Reaches from y = -2000 to 2000 and so covers them all, while the rectangle at the end lies
  // above them.
  EXPECT_TRUE(belt->checkRectTouchEvent({{0, -2000}, {640, 4000}}));
  EXPECT_THAT(heard, SizeIs(1));
  const std::vector<Armature*> riding = items();
  EXPECT_TRUE(riding[0]->isPlaying());
  EXPECT_FALSE(riding[1]->isPlaying());
  EXPECT_FALSE(riding[2]->isPlaying());
  EXPECT_FALSE(belt->checkRectTouchEvent({{0, 2000}, {640, 100}}));
}

TEST_F(ScrollItemLayerTest, AnItemThatLeavesTheBottomComesBackFromTheTopWithANewKind) {
  belt->start(0);
  while (items().empty()) step();
  Armature* first = items().front();
  std::vector<int> kinds{first->tag()};
  while (worldOf(*first).y >= -80) step();

  // Once below -80 the item has left the items node, but the object lives on and can be compared
  // when it returns.
  EXPECT_THAT(items(), testing::Not(testing::Contains(first)));
  // Twelve returns and the first ride give thirteen kinds, enough for the three to turn up. New
  // items are added at the back, so the item is met in the very frame of its return.
  for (int again = 0; again < 12; ++again) {
    while (items().back() != first) step();
    EXPECT_EQ(first->position(), (Vec2{0, 1136}));
    EXPECT_TRUE(first->isVisible());
    kinds.push_back(first->tag());
    while (std::ranges::count(items(), first) == 1) step();
  }
  std::ranges::sort(kinds);
  // What unique returns begins after the last distinct value, so the difference is the number of
  // different kinds. That needs the sorted list.
  EXPECT_EQ(std::ranges::unique(kinds).begin() - kinds.begin(), 3);  // each kind turned up

  // Something that is no item of the belt leaves it too, but goes to no pool.
  belt->getItemsNode().addChild(Node::create());
  step();
  EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("armature is nullptr!")));
  EXPECT_TRUE(std::ranges::all_of(items(), [](Armature* item) { return item != nullptr; }));
}

TEST_F(ScrollItemLayerTest, HoldsWhilePausedAndBringsItemsFasterWhenSpedUp) {
  belt->start(0);
  advance(1.5f);
  const float riding = items()[0]->position().y;
  belt->onPause();
  // Two more items would have come in these three seconds if the pause did not hold the timer as
  // well.
  advance(3);
  EXPECT_EQ(items()[0]->position().y, riding);
  EXPECT_THAT(items(), SizeIs(1));
  belt->onResume();
  step();
  EXPECT_EQ(items()[0]->position().y, riding - 4);

  belt->stop();
  advance(1);
  EXPECT_EQ(items()[0]->position().y, riding - 4);

  const Ref<ScrollItemLayer> quick = show(ScrollItemLayer::create());
  quick->setSpeedScaleDelta(10);  // a third faster
  quick->start(0);
  // In this time the ordinary belt brings three items. A third faster means one every 0.9 seconds,
  // so the fourth comes at 3.6.
  advance(3.7f);
  EXPECT_THAT(quick->getItemsNode().children(), SizeIs(4));
}

}  // namespace
