/*
 * Tests the frame that popups share, through a small popup with one tool and two spots: opening,
 * hiding, showing again, completing and being dismissed. Two listeners that claim nothing, one on
 * the scene and one at the end of the line, count the touches that get past the popup. Closings
 * and completions are recorded separately, because many cases turn on one of them coming once or
 * not at all.
 */
#include "Classes/levels/LevelSounds.h"
#include "tests/Classes/levels/BenchTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PopupFrameTest : public BenchTest {
 protected:
  PopupFrameTest() {
    // Stands for the level. It lets touches on, so that `lastInLine` tells whether anything swallows them.
    scene().listen(TouchListener{.onBegan = [this](const Touch&) { return ++touchesBelow, false; }});
  }

  // Returns while the popup is still opening; open() is the variant that waits until it is usable.
  Ref<BenchPopup> add(const PopupOptions& options = {}) {
    const Ref<BenchPopup> popup = BenchPopup::create(options);
    popup->closedCallback = [this](bool completed) { closings.push_back(completed); };
    popup->gameCompleteCallback = [this] { ++completions; };
    popup->showInNode(scene(), 110);
    return popup;
  }

  Ref<BenchPopup> open(const PopupOptions& options = {}) {
    Ref<BenchPopup> popup = add(options);
    advance(1);
    return popup;
  }

  // Of the pictures that are drawn now; the mask is none.
  static float drawnWidth() {
    // Stays zero when no textured batch is drawn, which is how a hidden popup is recognised.
    float width = 0;
    for (const Batch& batch : director().compose().batches()) {
      if (batch.texture) width = std::max(width, batch.bounds.size.width);
    }
    return width;
  }

  std::vector<bool> closings;
  int completions = 0;
  int touchesBelow = 0;
  int touchesLeftOver = 0;
  // Listens for as long as the fixture holds the subscription. The handler returns false, so it
  // counts a touch without claiming it.
  Subscription lastInLine =
      input().listen(TouchListener{.onBegan = [this](const Touch&) { return ++touchesLeftOver, false; }}, 2);
};

TEST_F(PopupFrameTest, ScalesInIsPlayedAndIsDismissed) {
  const auto popup = add();
  advance(0.05f);
  // Measured 0.05 seconds into the opening and compared later with the full width, to show that
  // the popup grows.
  const float early = drawnWidth();
  // By default a popup that is still opening ignores its close button; a tap that worked would
  // leave it hidden below.
  tap(kCloseBone);
  EXPECT_THAT(popup->getTools(), IsEmpty());
  advance(1);
  ASSERT_TRUE(popup->isOpen());
  EXPECT_GT(early, 0);
  EXPECT_LT(early, drawnWidth() * 0.6f);

  press(kRest);
  EXPECT_THAT(arrowsOf(*popup), ElementsAre("spot_1", "spot_2"));
  slide(kSpot2);
  release(kSpot2);
  // The drop on kSpot2 has completed the popup already, so this second win must not raise the
  // count.
  popup->win();
  tap(kCloseBone);
  tap(kSpot1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->heard, "");
  EXPECT_EQ(touchesBelow, 0);

  popup->disMiss();
  // The dismissal reports between 0.7 and 0.8 seconds after the call.
  advance(0.7f);
  EXPECT_THAT(closings, IsEmpty());
  advance(0.1f);
  EXPECT_THAT(closings, ElementsAre(true));
  EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(PopupFrameTest, HiddenItSwallowsNothingAndItsToolsClaimNothing) {
  const auto popup = open();
  tap(kCloseBone);
  advance(0.6f);
  EXPECT_THAT(closings, ElementsAre(false));
  EXPECT_EQ(drawnWidth(), 0);

  // Includes the places of the tool, a spot and the close button, each of which would catch a
  // touch if it were still active.
  for (const Vec2 point : {Vec2{320, 480}, kRest, kSpot1, kCloseBone}) tap(point);
  EXPECT_EQ(touchesBelow, 4);
  EXPECT_EQ(touchesLeftOver, 4);
  EXPECT_EQ(popup->heard, "");

  popup->show();
  advance(0.6f);
  drag(kRest, kSpot2);
  EXPECT_EQ(completions, 1);
  // Being shown again must not bring a second tool.
  EXPECT_EQ(popup->getTools().size(), 1u);
}

TEST_F(PopupFrameTest, FollowsOneFingerAndHidingEndsWhatIsInHand) {
  const auto popup = open();
  press(kSpot1, 0);
  // Finger 0 holds the popup's attention, so finger 1 leaves no mark in the record; finger 2 can
  // still pick up the tool.
  press(kSpot1, 1);
  slide(kNowhere, 1);
  release(kNowhere, 1);
  slide(kNowhere, 0);
  press(kRest, 2);
  EXPECT_EQ(popup->heard, "+~");
  EXPECT_TRUE(popup->getTools()[0]->isDragged());

  // Hiding ends both touches at once: the popup hears its "-" and the tool is let go. The moves
  // that follow reach spot_2 but must not complete anything.
  press(kCloseBone, 3);
  slide(kSpot2, 2);
  slide(kSpot2, 0);
  release(kSpot2, 0);
  EXPECT_EQ(popup->heard, "+~-");
  EXPECT_FALSE(popup->getTools()[0]->isDragged());
  EXPECT_THAT(arrowsOf(*popup), IsEmpty());
  EXPECT_EQ(completions, 0);
}

TEST_F(PopupFrameTest, ShownWhileHidingItEndsUpOpenAndUsable) {
  const auto popup = open();
  const float width = drawnWidth();
  tap(kCloseBone);
  advance(0.3f);
  // The hiding is only halfway, so it is turned round and must not be reported as a closing.
  popup->show();
  advance(1);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_NEAR(drawnWidth(), width, 1);
  EXPECT_THAT(closings, IsEmpty());
  drag(kRest, kSpot2);
  EXPECT_EQ(completions, 1);
}

TEST_F(PopupFrameTest, ACompletedPopupClosesOnceAndReportsOnce) {
  // Winning and closing are mixed in both orders, with and without time in between. The comma
  // operator keeps the steps of a way in the order written.
  const std::function<void(BenchPopup&)> ways[] = {
      [](BenchPopup& popup) { popup.win(), tap(kCloseBone), tap(kCloseBone), popup.show(), advance(0.5f); },
      [](BenchPopup& popup) { popup.win(), tap(kCloseBone), advance(1); },
      [](BenchPopup& popup) { tap(kCloseBone), popup.win(), advance(0.75f); },
      [](BenchPopup& popup) { tap(kCloseBone), popup.win(); },
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(&way - ways);
    // The option lets the close button work after completion, which the first two ways depend on.
    const auto popup = open({.takesTouchesWhenComplete = true});
    way(*popup);
    popup->disMiss();
    advance(2);
    // Emptied on reading, so that the next way starts with no closings.
    EXPECT_THAT(std::exchange(closings, {}), ElementsAre(true));
    EXPECT_EQ(popup->parent(), nullptr);
  }
}

TEST_F(PopupFrameTest, ABurstOnABoneThatShowsNothingIsLoggedAndLeftOut) {
  const auto popup = open();
  const Ref<Armature> mop = Armature::create("Bench");
  mop->playAndStop("mop_pick");  // which shows no spot
  // The first name has no bone and the second has one that shows nothing in this movement. Both
  // must be logged, without the sound.
  for (const char* bone : {"no_such_bone", "spot_1"}) popup->playToolDoneEffectOnBone(bone, *mop);
  EXPECT_EQ(takeProblems().size(), 2u);
  EXPECT_EQ(sounds.timesPlayed(kShinySound), 0);

  popup->playToolDoneEffectOnBone("spot_1", *popup->getMainArmature());
  EXPECT_EQ(sounds.timesPlayed(kShinySound), 1);
}

TEST_F(PopupFrameTest, ATargetThatIsHandedOverWhileItHidesLiesWhereItsBoneWillBe) {
  const auto popup = open();
  SpaTool& mop = *popup->getTools()[0];
  mop.removeAllBoneRect();
  tap(kCloseBone);
  // The popup is shrinking now, so a target measured as it is drawn would be wrong once the popup
  // is shown again.
  advance(0.4f);
  mop.addBoneRect(*popup->getMainArmature(), "spot_2");
  EXPECT_LT(distance(mop.getBoneRect("spot_2").centre(), kSpot2), 0.1f);
}

TEST_F(PopupFrameTest, ClosedDuringItsFirstOpeningItStartsWhenShownAgain) {
  // The option lets the close button act during the opening, so the popup is hidden before its
  // tool has come.
  const auto popup = add({.listensWhileOpening = true});
  tap(kCloseBone);
  advance(1);
  EXPECT_THAT(closings, ElementsAre(false));
  popup->show();
  advance(1);
  EXPECT_EQ(popup->getTools().size(), 1u);
}

TEST_F(PopupFrameTest, CanHoldItsAnimationWhileHidden) {
  const auto popup = open({.keepsPlaying = true, .pausesWhileHidden = true});
  tap(kCloseBone);
  // Checked with no time passed: the animation stops when the hiding starts, not when it ends.
  EXPECT_TRUE(popup->getMainArmature()->isAnimationPaused());
  popup->show();
  advance(0.6f);
  EXPECT_TRUE(popup->getMainArmature()->isPlaying());
}

TEST_F(PopupFrameTest, AnEmbeddedStepLetsTouchesThroughAndPointsAtItsTargets) {
  const auto step = BenchPopup::create({.embedded = true});
  const auto ownersContent = show(Node::create(), 1);
  // The step lies inside a node that is moved away from the origin, so its places have to be right
  // through the owner's transform.
  ownersContent->setPosition({320, 480});
  step->showInNode(*ownersContent, 6);
  advance(1);
  tap(kNowhere);
  EXPECT_EQ(touchesLeftOver, 1);
  EXPECT_THAT(sounds.effectPaths(), IsEmpty());

  press(kRest);
  const Node& arrows = *step->getArrowsNode();
  const auto tipOf = [&arrows](const char* spot) {
    return arrows.toWorld(arrows.childNamed(spot)->position());
  };
  // The arrows stand 40 units outside the spots, left of spot_1 and right of spot_2.
  EXPECT_NEAR(tipOf("spot_1").x, kSpot1.x - 40, 2);
  EXPECT_NEAR(tipOf("spot_2").x, kSpot2.x + 40, 2);
}

}  // namespace
