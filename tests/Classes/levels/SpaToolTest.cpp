/*
 * Moves fingers over tools made for an armature called Bench and compares the words that the
 * tools' callbacks leave in `heard`. The fixture places the bench before `add` makes a tool, as
 * the targets are taken from where the bench stands at that moment. Reading through takeHeard
 * empties the list, so each expectation covers only what happened since the last one.
 */
#include "tests/Classes/levels/BenchTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kRubSound = "sounds/level1/towel.mp3";
constexpr const char* kDragSound = "sounds/public/shower.mp3";

class SpaToolTest : public BenchTest {
 protected:
  SpaToolTest() {
    bench->setPosition({320, 480});
    show(board, 1);
  }

  // Name, target and count are set here, so a case gives only what sets it apart. The board keeps
  // the tool alive once the local Ref is gone, so the returned reference holds only while the tool
  // is its child.
  SpaTool& add(ToolSlot slot) {
    slot.name = "mop";
    slot.target = "spot";
    slot.targetCount = 2;
    const Ref<SpaTool> tool = makeTool(slot, "Bench", *bench);
    // The inner lambda copies the pointer `what`, since the parameter is gone by the time the tool
    // calls back.
    const auto note = [this](const char* what) {
      return [=, this](SpaTool&, const std::string& rect, Vec2) { heard.push_back(what + rect); };
    };
    const auto noteWord = [this](const char* what) {
      return [=, this](SpaTool&, Vec2) { heard.push_back(what); };
    };
    tool->onToolEnterRect = note("enter ");
    tool->onToolMoveInRect = note("rub ");
    tool->onToolLeaveRect = note("leave ");
    tool->onToolDown = noteWord("down");
    tool->onToolUp = noteWord("up");
    tool->onToolTouchBegan = noteWord("tap");
    tool->onToolTouchDisabled = noteWord("refused");
    tool->setPosition(kRest);
    board->addChild(tool);
    return *tool;
  }

  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  Ref<Armature> bench = show(Armature::create("Bench"));
  Ref<Node> board = Node::create();
  std::vector<std::string> heard;
};

TEST_F(SpaToolTest, ReportsEnteringRubbingAndLeavingItsTargets) {
  SpaTool& tool = add({.frame = "icon.png"});
  bench->setPosition({0, 0});  // the targets are snapshots

  press(kRest);
  // A leap straight from one target to another reports only the entering: spot_1 gets no "leave"
  // when the tool lands in spot_2. Leaving is heard when the next point lies in no target.
  for (const Vec2 point : {kSpot1, kSpot1 + Vec2{5, 0}, kSpot2, kNowhere, kSpot1}) slide(point);
  EXPECT_THAT(takeHeard(), ElementsAre("down", "enter spot_1", "rub spot_1", "enter spot_2", "leave spot_2",
                                       "enter spot_1"));

  // The tool is inside spot_1 as it is taken away, and the move out of it then reports no leaving.
  // Lifting the finger inside spot_2 gives "up" without a "leave" too.
  tool.removeBoneRect("spot_1");
  slide(kNowhere);
  slide(kSpot2);
  release(kSpot2);
  EXPECT_THAT(takeHeard(), ElementsAre("enter spot_2", "up"));
}

TEST_F(SpaToolTest, TheFirstNameWinsWhereTargetsOverlapAndANameIsAddedOnce) {
  SpaTool& tool = add({.frame = "icon.png"});
  // "spot_10" sorts before "spot_2" as text, so it wins the shared place although it was added
  // last. The empty rectangle under the same name must change nothing, or the drag would enter
  // spot_2.
  tool.addRect("spot_10", Rect::around(kSpot2, {50, 50}));
  tool.addRect("spot_10", Rect{});
  drag(kRest, kSpot2, 1);
  EXPECT_THAT(takeHeard(), ElementsAre("down", "enter spot_10", "up"));

  tool.addBoneRect(*bench, "no_such_bone");
  EXPECT_EQ(takeProblems().size(), 1u);
  // The slot's two targets and spot_10; the unknown bone is reported as a problem and adds none.
  EXPECT_EQ(tool.getBoneRectCount(), 3);
}

TEST_F(SpaToolTest, AimsAtAllThePicturesOfABoneThatShowsAnotherArmature) {
  SpaTool& tool = add({.frame = "icon.png"});
  Bone& spot = *bench->bone("spot_1");
  const Ref<Armature> nested = Armature::create("Bench");
  spot.setDisplay(0, nested);
  // The old target goes first, as a name is added only once and its former rectangle would
  // otherwise stay.
  tool.removeBoneRect("spot_1");
  tool.addBoneRect(*bench, "spot_1");

  const Vec2 farPicture = middleOf(*nested->bone("spot_2")->displayNode());
  // Makes sure that the point lies well away from the bone's own origin, so that a hit there comes
  // from the nested armature's picture.
  ASSERT_GT(distance(farPicture, spot.toWorld({})), 100);
  drag(kRest, farPicture, 1);
  EXPECT_THAT(takeHeard(), ElementsAre("down", "enter spot_1", "up"));
}

TEST_F(SpaToolTest, ActsByItsActingPointOrByOverlap) {
  struct Case {
    ToolSlot slot;
    Vec2 misses;
    Vec2 hits;
  };
  // Each pair of finger offsets brackets an edge. The numbers fit a target and an icon that both
  // reach 40 from their middles, and a rig's picture that reaches 50. Acting at its bottom, the
  // icon works 40 below the finger: -5 gives -45, a miss, and 75 gives 35, a hit. By overlap the
  // reaches add up, to 80 for the icon and 90 for the rig.
  const Case cases[] = {
      {{.frame = "icon.png"}, {0, -45}, {0, -35}},
      {{.frame = "icon.png", .actsAt = {0.5f, 0}}, {0, -5}, {0, 75}},
      {{.frame = "icon.png", .heldAt = {1, 0.5f}}, {-5, 0}, {75, 0}},
      {{.frame = "icon.png", .byOverlap = true}, {0, -85}, {0, -75}},
      {{.actsAt = {0.5f, 0}}, {0, 5}, {0, 85}},
      {{.byOverlap = true}, {0, -95}, {0, -85}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    add(each.slot);
    press(kRest);
    slide(kSpot1 + each.misses);
    EXPECT_THAT(takeHeard(), ElementsAre("down"));
    slide(kSpot1 + each.hits);
    EXPECT_THAT(takeHeard(), ElementsAre("enter spot_1"));
    // The tool goes before the finger lifts, so that no "up" is left in `heard` for the next case.
    board->removeAllChildren();
    release(kRest);
  }
}

TEST_F(SpaToolTest, ByDistanceIsNearOnlyCloseToATargetsCornerAndEntersNothing) {
  SpaTool& tool = add({.frame = "icon.png"});
  tool.onToolNearRect = [this](SpaTool&, const std::string& rect, Vec2) { heard.push_back("near " + rect); };
  const Vec2 corner = tool.getBoneRect("spot_1").origin;
  // The first point is about 4.2 from the corner and is near; the second, at 5, is not, nor is the
  // target's middle.
  for (const Vec2 point : {corner + Vec2{3, 3}, corner + Vec2{5, 0}, kSpot1}) tool.checkDistance(point);
  EXPECT_THAT(takeHeard(), ElementsAre("near spot_1"));
  // Being near did not count as entering, so moving off has no leaving to report.
  tool.moveToBoneRectCheck(kNowhere);
  EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(SpaToolTest, IsNotDraggedWhileDisabledTapOnlyHiddenOrCollapsed) {
  // Being disabled outweighs tapOnly: the first drag is refused, and the second, once enabled, is
  // a mere tap with no "down".
  SpaTool& tool = add({.frame = "icon.png", .tapOnly = true, .enabled = false});
  drag(kRest, kSpot1);
  tool.setEnable(true);
  drag(kRest, kSpot1);
  EXPECT_THAT(takeHeard(), ElementsAre("refused", "tap"));

  tool.setOnlyRepondTouchBegan(false);
  board->setVisible(false);
  tap(kRest);
  board->setVisible(true);
  board->setPosition(kRest);
  // At scale 0 the whole board shrinks to the point kRest, and no touch can be mapped back into
  // it.
  board->setScale(0);
  tap(kRest);
  tap(kRest + Vec2{20, 20});
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SpaToolTest, FollowsOneFingerAndTakesACancelAsARelease) {
  SpaTool& tool = add({.frame = "icon.png", .dragSound = kDragSound});
  press(kRest);
  slide(kNowhere);
  // The second finger lands on the held tool and goes to a target, yet neither moves the tool nor
  // adds a word.
  press(kNowhere, 1);
  slide(kSpot1, 1);
  release(kSpot1, 1);
  EXPECT_EQ(middleOf(tool.getUseHolder()), kNowhere);
  EXPECT_THAT(sounds.loopingEffects(), ElementsAre(kDragSound));

  cancel();
  advance(0.2f);
  EXPECT_THAT(heard, ElementsAre("down", "up"));
  EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
  EXPECT_TRUE(tool.getNormalHolder().isVisible());
  EXPECT_FALSE(tool.getUseHolder().isVisible());
}

TEST_F(SpaToolTest, StaysUnderAStillFingerWhileItsBoardSlidesAway) {
  SpaTool& tool = add({.frame = "icon.png"});
  press(kRest);
  slide(kNowhere);
  // The finger sends no further move, so the tool has to make up for the board's shift by itself,
  // about 100 halfway through.
  board->run(moveBy(0.5f, {-200, 0}));
  advance(0.25f);
  EXPECT_LT(distance(middleOf(tool.getUseHolder()), kNowhere), 0.1f);
}

TEST_F(SpaToolTest, RubbingSoundsAtMostOnceAnIntervalAndNotOnEntering) {
  add({.frame = "icon.png", .rubSound = kRubSound, .rubInterval = 0.3f});
  press(kRest);
  slide(kSpot1);
  EXPECT_EQ(sounds.timesPlayed(kRubSound), 0);
  // The offsets alternate so that every slide is a real move inside the target. Sixty frames last
  // about a second, which at 0.3 seconds apart has room for sounds near 0, 0.3, 0.6 and 0.9.
  for (int frame = 0; frame < 60; ++frame) slide(kSpot1 + Vec2{frame % 2 == 0 ? 5.f : -5.f, 0});
  EXPECT_EQ(sounds.timesPlayed(kRubSound), 4);
}

TEST_F(SpaToolTest, AnArmatureToolIsCentredAndWorksInPlaceOutOfReachUntilItIsBack) {
  SpaTool& tool = add({});
  // Measures the mop's picture rather than the armature's origin, as it is the picture that must
  // sit on the tool's place.
  const auto mopOf = [](Armature* look) { return middleOf(*look->bone("mop")->displayNode()); };
  EXPECT_LT(distance(mopOf(tool.getNormalArmature()), kRest), 0.1f);

  bool worked = false;
  press(kRest);
  // Sending the tool off takes it from the finger still pressed: the slide to spot_1 enters
  // nothing and the release gives no "up".
  tool.moveToolTo(0.1f, kNowhere, [&] {
    tool.playUseArmatureWorkAnimation([&](Armature&, MovementEvent event, const std::string& movement) {
      // Assigned at every event, so it ends true only if the last one heard is the completion of
      // mop_use.
      worked = event == MovementEvent::Complete && movement == "mop_use";
    });
  });
  slide(kSpot1);
  release(kSpot1);
  advance(0.2f);
  EXPECT_EQ(tool.getUseArmature()->movementName(), "mop_use");
  EXPECT_LT(distance(mopOf(tool.getUseArmature()), kNowhere), 0.1f);

  tap(kNowhere);
  advance(0.5f);
  EXPECT_TRUE(worked);
  EXPECT_THAT(takeHeard(), ElementsAre("down"));

  // Until this call a tap on the tool goes unheard; once it is back at rest the same tap gives
  // "down" and "up".
  tool.restoreTool(true);
  advance(0.2f);
  tap(kRest);
  EXPECT_THAT(takeHeard(), ElementsAre("down", "up"));
}

TEST_F(SpaToolTest, CannotBeMadeOfNothing) {
  EXPECT_FALSE(SpaTool::create("", "", ""));
  EXPECT_FALSE(SpaTool::createWithArmatureName("", "mop"));
  EXPECT_FALSE(SpaTool::createWithArmatureName("NoSuchRig", "mop"));
  EXPECT_EQ(takeProblems().size(), 3u);
}

TEST_F(SpaToolTest, ABoneFadesInStepsAndReportsOnce) {
  Bone* spot = bench->bone("spot_1");
  // The result is the new opacity in whole numbers: 255 less 2.5 is 252.5, cut to 252.
  EXPECT_EQ(ToolOwner::fadeBone(spot, 2.5f, true), 252);
  EXPECT_EQ(ToolOwner::fadeBone(bench->bone("mop"), 4, true), -1);

  int reports = 0;
  ToolOwner::fadeBoneAuto(
      spot, 40, [&] { ++reports; }, true);
  // Six steps of 40 have been taken by now, from 252 to 12. The seventh would pass zero, so it
  // stops there and reports, and the rest of the next second adds no second report.
  advance(0.65f);
  EXPECT_EQ(spot->displayNode()->opacity(), 12);
  EXPECT_EQ(reports, 0);
  advance(1);
  EXPECT_EQ(spot->displayNode()->opacity(), 0);
  EXPECT_EQ(reports, 1);
}

}  // namespace
