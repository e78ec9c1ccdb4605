/*
 * Covers four widgets with a fixture each: a button that takes touches by the opacity of its
 * picture, a button driven by armature movements, a scroll view that follows a target, and a hole
 * of the tapping game with its timed turns. The time-based tests advance frame by frame, because
 * their expected values depend on what happens within single frames. The two pixel tests look at
 * real pictures: one feeds a painted image to the button, the other reads colours from the screen.
 */
#include <cmath>
#include <set>

#include "Classes/widgets/ArmatureButton.h"
#include "Classes/widgets/ClippingArmatureNode.h"
#include "Classes/widgets/QVScrollView.h"
#include "Classes/widgets/ShapeButton.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "tests/support/GameTest.h"
#include "tests/support/PixelTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ShapeButtonTest = PixelTest;

TEST_F(ShapeButtonTest, TakesATouchOnlyWhereItsPictureIsSolidEnough) {
  // Four quarters, from the top left: solid, clear, just too faint, just solid enough.
  const std::uint8_t alphas[] = {255, 0, 50, 51};
  Image picture{200, 200};
  // Pixels run row by row from the top. The first term picks the upper or lower half, the second
  // the left or right: pixel 20150 is row 100, column 150, so 1 * 2 + 1 = 3 gives alpha 51.
  for (int i = 0; i < 200 * 200; ++i)
    picture.pixels.push_back({0, 0, 0, alphas[i / 20000 * 2 + i % 200 / 100]});
  const Ref<ShapeButton> button = ShapeButton::create(writeFile("shape.png", picture.toPng()));
  button->setPosition({300, 400});
  button->setScale(2);
  button->initButton();
  scene().addChild(button);
  int clicks = 0;
  button->clickCallback = [&](ShapeButton&) { ++clicks; };

  // The button covers x 200 to 400 and y 300 to 500, with y upwards. In order: the solid, clear,
  // alpha 50 and alpha 51 quarters, the bottom right corner, which still counts, and a point just
  // outside.
  const std::pair<Vec2, int> taps[] = {{{250, 450}, 1}, {{350, 450}, 0}, {{250, 350}, 0},
                                       {{350, 350}, 1}, {{400, 300}, 1}, {{199, 450}, 0}};
  for (const auto& [at, wanted] : taps) {
    tap(at);
    // Reads the counter and sets it back to 0, so each tap is judged on its own.
    EXPECT_EQ(std::exchange(clicks, 0), wanted) << at.x << ", " << at.y;
  }

  press({250, 450});
  EXPECT_EQ(button->color(), (Color{166, 166, 166}));
  // Released away from the button: the grey goes and no click follows.
  release({10, 10});
  EXPECT_EQ(button->color(), kWhite);
  EXPECT_EQ(clicks, 0);
}

class ArmatureButtonTest : public GameTest {
 protected:
  Ref<ArmatureButton> button(const ArmatureButtonDef& def) {
    // The armature lies among the test fixtures. The directory is switched for this one load and
    // set back, since everything else comes from the baked resources.
    files::setResourceDirectory(bakedResources() + "/../fixtures");
    armatures().load("buttons/button.ExportJson");
    files::setResourceDirectory(bakedResources());
    const Ref<ArmatureButton> made = show(ArmatureButton::create("button", def));
    made->setPosition(kPlace);
    made->clickCallback = [this] { ++clicks; };
    return made;
  }

  static constexpr Vec2 kPlace{200, 200};
  int clicks = 0;
};

TEST_F(ArmatureButtonTest, AnswersOnlyBetweenItsMovements) {
  const Ref<ArmatureButton> made = button({0, 1, 2, 3});
  made->appear();
  // Comes while the button is still appearing and has to be ignored.
  tap(kPlace);
  advance(0.6f);
  // The button is ready by now, but this tap is beside it.
  tap(kPlace + Vec2{80, 0});
  EXPECT_EQ(clicks, 0);

  // The click comes with the press and does not wait for the release.
  press(kPlace);
  EXPECT_EQ(clicks, 1);
  release(kPlace);
  // Too early: the movement started by the press is still running. After 0.6 seconds the next tap
  // counts.
  tap(kPlace);
  advance(0.6f);
  tap(kPlace);
  EXPECT_EQ(clicks, 2);

  made->disappear();
  advance(1);
  tap(kPlace);
  // One sound for each accepted press, so the tap after disappear() was ignored too.
  EXPECT_EQ(sounds.timesPlayed("Sound/public/button.mp3"), 2);
}

TEST_F(ArmatureButtonTest, WorksWithNoMovementAtAll) {
  // With no movement to wait for, the button answers at once and twice in a row.
  button({})->appear();
  tap(kPlace);
  tap(kPlace);
  EXPECT_EQ(clicks, 2);
}

class FollowingScrollTest : public GameTest, public ScrollViewDelegate {
 protected:
  FollowingScrollTest() {
    // A window of 200 over content of 1000 lets the vertical offset run from 0, the bottom, to 200
    // - 1000 = -800, the top.
    view->setInnerSize({200, 1000});
    view->setOffset({0, 0});
    view->content().addChild(target);
    view->endDelegate = this;
  }

  // As the end delegate this is called when a movement finishes and not on every frame, so the
  // tests can count completed movements.
  void scrollViewDidScroll(PlainScrollView& /*view*/) override { ++ends; }

  // Takes one sample after each frame, so the size of every single step becomes visible.
  std::vector<float> offsetsOver(int frames) {
    std::vector<float> offsets;
    for (; frames > 0; --frames) {
      step();
      offsets.push_back(view->offset().y);
    }
    return offsets;
  }

  Ref<namespaceQV::QVScrollView> view = show(namespaceQV::QVScrollView::create({200, 200}));
  Ref<Node> target = Node::create();
  int ends = 0;
};

TEST_F(FollowingScrollTest, CentresATargetStepByStepOrStopsAtTheEndOfTheContent) {
  target->setPosition({0, 125});
  view->centerTarget(*target, 10, "near");
  // Centring a target at 125 in a window of 200 needs the offset 100 - 125 = -25. The third step
  // is cut to 5 so as not to overshoot.
  EXPECT_THAT(offsetsOver(4), ElementsAre(-10, -20, -25, -25));
  EXPECT_EQ(ends, 1);

  target->setPosition({0, 990});
  view->centerTarget(*target, 500, "beyond the top");
  // The target would need 100 - 990 = -890, but the content ends at -800. Arriving there counts as
  // the end.
  EXPECT_THAT(offsetsOver(3), ElementsAre(-525, -800, -800));
  EXPECT_EQ(ends, 2);
}

TEST_F(FollowingScrollTest, TakesNoFingerWhileItFollows) {
  target->setPosition({0, 100});
  view->centerTarget(*target, 10, "");
  step();
  // The view keeps following the target after this call, so moving the target to 130 takes the
  // offset to 100 - 130 = -30 whatever the finger does.
  view->scrollWithTarget(10);
  target->setPosition({0, 130});
  drag({100, 190}, {100, 10});
  EXPECT_EQ(view->offset().y, -30);

  // Once following has ended, the same drag moves the content again.
  view->scrollWithTargetEnd();
  drag({100, 190}, {100, 10});
  EXPECT_LT(view->offset().y, -100);
}

TEST_F(FollowingScrollTest, RunsOnceFromTopToBottom) {
  view->scrollTop2Bottom(300, "tour");
  // The tour jumps to the top at -800 first, so the first frame already shows -800 + 300 = -500.
  EXPECT_THAT(offsetsOver(4), ElementsAre(-500, -200, 0, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(FollowingScrollTest, CentresATargetDuringTheTourWithOneStepForBoth) {
  view->scrollTop2Bottom(300, "tour");
  target->setPosition({0, 500});
  // The step of 10 replaces the tour's 300. The tour and the centring then each move the view by
  // 10 per frame, which gives -800, -780, -760.
  view->centerTarget(*target, 10, "on the way");
  EXPECT_THAT(offsetsOver(2), ElementsAre(-780, -760));

  // Once the target is in the middle the step is spent, and the tour ends with the centring.
  const std::vector<float> rest = offsetsOver(20);
  // The target at 500 is centred at 100 - 500 = -400, which takes 18 of the 20 frames. Both
  // movements then report their end.
  EXPECT_EQ(rest.back(), -400);
  EXPECT_EQ(ends, 2);
}

// A hole of the tapping game in the middle of the screen, whose owner passes every tap on to it.
class HammerHoleTest : public GameTest {
 protected:
  HammerHoleTest() {
    armatures().load("hammer_game/HammerGame.ExportJson");
    hole = show(ClippingArmatureNode::create());
    hole->setPosition(kWindow);
    // A reset marks the start of a turn. It is noted within a step, before the clock is moved on.
    hole->onResetSelf = [this](Armature&) { resetTimes.push_back(clock); };
  }

  // Steps the clock, and notes when the window opens.
  void run(float seconds) {
    // Rounded to whole frames, so that an inexact division does not lose one; run(kFrame) is
    // exactly one step.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      const bool wasOpen = hole->getTouchEnable();
      step();
      clock += kFrame;
      // Notes the change from closed to open, which gives one entry per opening however long the
      // window stays open.
      if (!wasOpen && hole->getTouchEnable()) openTimes.push_back(clock);
    }
  }

  static constexpr float kFrame = 1.f / 60;
  static constexpr Vec2 kWindow{320, 480};
  static constexpr Vec2 kRaisedTarget{320, 490};
  static constexpr Vec2 kBesideTheTarget{400, 540};
  // A turn opens the window this long after it starts.
  static constexpr float kRising = 0.3f;

  Ref<ClippingArmatureNode> hole;
  // Declared after hole and therefore destroyed before it, so the listener does not outlive the
  // node it calls.
  Subscription taps = input().listen(TouchListener{
      .onBegan = [this](const Touch& touch) { return hole->onArmatureClicked(touch.location); }});
  float clock = 0;
  std::vector<float> resetTimes;
  std::vector<float> openTimes;
};

TEST_F(HammerHoleTest, EachTurnFollowsAfterOneToThreeWholeSecondsWhileNeitherPausedNorStopped) {
  hole->startAnimation();
  run(30);
  ASSERT_GE(openTimes.size(), 5u);
  std::set<int> waits;
  for (std::size_t turn = 0; turn < openTimes.size(); ++turn) {
    // A turn is a reset, a wait, the rising and then the opening. Taking off the rising time
    // leaves the wait, which should be close to a whole number of seconds.
    const float wait = openTimes[turn] - resetTimes[turn] - kRising;
    EXPECT_NEAR(wait, std::round(wait), 2 * kFrame) << "turn " << turn;
    waits.insert(static_cast<int>(std::round(wait)));
  }
  // A subset, because 30 seconds of random waits need not contain all three lengths.
  EXPECT_THAT(waits, testing::IsSubsetOf({1, 2, 3}));

  hole->pauseAnimation();
  std::size_t turns = openTimes.size();
  // Far longer than the longest wait, so a turn that ignored the pause would open the window.
  run(10);
  EXPECT_EQ(openTimes.size(), turns);
  hole->resumeAnimation();
  run(6);
  EXPECT_GT(openTimes.size(), turns);

  hole->stopAnimation();
  turns = openTimes.size();
  run(5);
  EXPECT_EQ(openTimes.size(), turns);
  EXPECT_FALSE(hole->getMainArmature()->isPlaying());
}

TEST_F(HammerHoleTest, ATapCountsOncePerTurnWhileTheWindowIsOpenAndItsAnswerPlaysBeforeTheNext) {
  std::vector<int> hits;
  int rightAnswers = 0;
  hole->setTargetType(7);
  hole->onTargetClicked = [&](int type, Armature&) {
    // Answers from inside the tap's own callback, so the hole has to cope with a change of
    // movement while it is still handling the touch.
    hits.push_back(type);
    hole->onClickRight();
  };
  hole->onRightClicked = [&] { ++rightAnswers; };
  hole->startAnimation();
  // The window is still closed, so this tap on the right spot does not count.
  tap(kRaisedTarget);
  while (openTimes.empty()) run(kFrame);

  // Open now, but the tap misses the target and must not use up the turn: the next tap still hits,
  // and the one after it is a repeat.
  tap(kBesideTheTarget);
  tap(kRaisedTarget);
  tap(kRaisedTarget);
  EXPECT_THAT(hits, ElementsAre(7));
  EXPECT_EQ(hole->getMainArmature()->movementName(), "right");
  // The next turn has not begun, because the answer's movement is still playing.
  EXPECT_EQ(resetTimes.size(), 1u);

  run(1);
  EXPECT_EQ(resetTimes.size(), 2u);
  while (openTimes.size() < 2) run(kFrame);
  tap(kRaisedTarget);
  EXPECT_THAT(hits, ElementsAre(7, 7));
  // The first answer has finished and been reported; the second has only just begun.
  EXPECT_EQ(rightAnswers, 1);
}

TEST_F(HammerHoleTest, OpeningClosingAndASingleTurnEachReportOnceAndStartNoFurtherTurn) {
  int appeared = 0;
  int disappeared = 0;
  int singleTurns = 0;
  hole->onAppearDone = [&] { ++appeared; };
  hole->onDisappearDone = [&] { ++disappeared; };
  hole->onPlayOnceDone = [&] { ++singleTurns; };

  hole->appear();
  run(1);
  // The hole is already up, so asking again must not bring a second report.
  hole->appear();
  run(4);
  hole->disappear();
  run(4);
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(disappeared, 1);
  // Appearing and disappearing never open the window for taps.
  EXPECT_THAT(openTimes, IsEmpty());

  hole->startPlayOnce();
  run(8);
  EXPECT_EQ(singleTurns, 1);
  EXPECT_EQ(openTimes.size(), 1u);
  // The single turn starts when the clock stands at 1 + 4 + 4 = 9 seconds and opens after the
  // rising time alone, without the random wait.
  EXPECT_NEAR(openTimes.front(), 9 + kRising, 2 * kFrame);
}

using HammerHolePixelTest = PixelTest;

TEST_F(HammerHolePixelTest, ShowsTheMeadowOnlyThroughItsRoundWindow) {
  armatures().load("hammer_game/HammerGame.ExportJson");
  const Ref<ClippingArmatureNode> hole = ClippingArmatureNode::create();
  hole->setPosition({320, 480});
  scene().addChild(hole);
  step();

  // A point 60 above the middle of the window, where the sky of the meadow shows.
  const Color sky = seenAt({320, 540});
  EXPECT_GT(sky.b, 200);
  // Strong blue alone would also fit white, so blue has to exceed red as well.
  EXPECT_GT(sky.b, sky.r);
  // The corner of the meadow's square lies outside the window.
  EXPECT_THAT(seenAt({236, 560}), LooksLike(seenAt({100, 100})));
}

}  // namespace
