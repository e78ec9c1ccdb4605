/*
 * Checks how actions and timers behave as time passes: how exact they are, where moves and tweens
 * end, and what stopping, pausing, removing and detaching do to them. Tests of the fixture give
 * actions to one node on the scene, let frames or seconds go by, and compare its state or the
 * number of calls. Two further tests need no node, as they try the easing curves and the scheduler
 * alone.
 */
#include "engine/actions/Actions.h"

#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ActionsTest : public EngineTest {
 protected:
  // Actions wait while their node is off the stage, so the node joins the scene before a test
  // begins.
  ActionsTest() { scene().addChild(node); }

  Action count() {
    return call([this] { ++calls; });
  }

  Ref<Node> node = Node::create();
  int calls = 0;
};

TEST_F(ActionsTest, AChainOfDelaysIsRightToWithinAFrame) {
  // One round lasts 0.011 + 0.009 = 0.02 seconds, as delays run together take as long as the
  // longest. A hundred rounds make 2 seconds, or 120 frames. If each delay were rounded up to a
  // whole frame, it would take about 200.
  node->run(sequence(repeat(sequence(delay(0.011f), together(delay(0.004f), delay(0.009f))), 100), count()));
  step(119);
  EXPECT_EQ(calls, 0);
  step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, MovesAddTheirStepToWhereTheNodeIs) {
  node->run(moveTo(1, {100, 0}));
  node->run(jumpBy(1, {0, 10}, 50));
  advance(0.5f);
  // Half of the jump's way up is 5, and the top of its arc adds 50.
  EXPECT_NEAR(node->position().y, 55, 0.1);
  // The node is put elsewhere halfway. Both actions then add what they have left, 50 across and 45
  // down, which leads to (1050, 10) and not to their first targets.
  node->setPosition({1000, 55});
  advance(0.5f);
  EXPECT_NEAR(distance(node->position(), {1050, 10}), 0, 0.1);
}

TEST_F(ActionsTest, AMoveToAPlaceThatMovesLooksAtItEachTimeThatItStartsAndAllocatesNothing) {
  Vec2 place{100, 0};
  node->run(repeatForever(moveToPlace(1, [&place] { return place; })));
  advance(0.5f);
  EXPECT_NEAR(distance(node->position(), {50, 0}), 0, 0.1);

  // Allocations are counted from the middle of the first round, so that setting the action up is
  // left out but its restart is included.
  const size_t before = allocationsSoFar();
  // The place changes during a round. That round still ends at (100, 0), and the next one heads
  // for (100, 100), so its middle is (100, 50).
  place = {100, 100};
  advance(0.5f);
  EXPECT_NEAR(distance(node->position(), {100, 0}), 0, 0.1);
  advance(0.5f);
  EXPECT_NEAR(distance(node->position(), {100, 50}), 0, 0.1);
  EXPECT_EQ(allocationsSoFar(), before);
}

TEST_F(ActionsTest, TweensEndExactlyOnTheirTargets) {
  node->setRotation(350);
  node->run(together(scaleTo(0.3f, 0, Ease::BackIn), rotateTo(0.3f, 10), fadeOut(0.3f, Ease::CircleIn)));
  advance(0.15f);
  EXPECT_GT(node->scale().x, 1);
  // From 350 to 10 the short way leads over 360, so halfway the angle is a whole turn. The long
  // way would pass 180.
  EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.1);
  advance(0.15f);
  EXPECT_TRUE(node->isCollapsed());
  EXPECT_EQ(node->opacity(), 0);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // The family is a std::string because two string literals couldn't be joined with +.
  for (const std::string family : {"sine", "quad", "circle", "back", "bounce", "elastic"}) {
    for (const char* form : {"In", "Out", "InOut"}) {
      SCOPED_TRACE(family + form);
      const Ease ease = easeNamed(family + form).value();
      // Neighbouring points lie a thousandth apart, so steep curves pass but a jump of more than
      // 0.05 fails.
      for (int i = 0; i < 1000; ++i)
        ASSERT_NEAR(eased(ease, i / 1000.f), eased(ease, (i + 1) / 1000.f), 0.05) << i;
    }
  }
  EXPECT_EQ(easeNamed("circleOut"), Ease::CircleOut);
  EXPECT_EQ(easeNamed("back"), std::nullopt);
}

TEST_F(ActionsTest, StoppingByTagStopsOneActionAlsoFromInside) {
  // Two actions share tag 7. After 0.1 seconds the first counts once and stops itself by the tag,
  // while the delay of 5 seconds must go on.
  node->run(repeatForever(sequence(delay(0.1f), count(), call([this] { node->stopAction(7); }))), 7);
  node->run(delay(5), 7);
  advance(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(node->hasAction(7));
}

TEST_F(ActionsTest, WhatAnActionHoldsIsLetGoOnceItEndsOrIsStopped) {
  const std::pair<const char*, std::function<void(Node&)>> ways[] = {
      {"it ends", nullptr},
      {"its tag is stopped", [](Node& stopped) { stopped.stopAction(7); }},
      {"all are stopped", [](Node& stopped) { stopped.stopAllActions(); }}};
  for (const auto& [way, stop] : ways) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> held = token;
    // Without a stop function the delay is zero and the action ends by itself; with one it lasts 5
    // seconds, so that only the stop can end it.
    node->run(sequence(delay(stop ? 5.f : 0.f), call([token] {})), 7);
    // This action has another tag and never ends, so in the first two cases the release can't
    // depend on the node running out of actions.
    node->run(repeatForever(delay(1)));
    // From here on the action holds the only reference, so the weak pointer expires just when the
    // action lets go.
    token.reset();
    step();
    if (stop) stop(*node);
    step();
    EXPECT_TRUE(held.expired()) << way;
    node->stopAllActions();
  }
}

TEST_F(ActionsTest, WhatARunningActionGivesItsOwnNodeStartsInTheNextStep) {
  constexpr int kGiven = 100;  // enough to move the node's actions elsewhere in memory
  bool seenFromInside = false;
  // The first step counts twice, before and after the new actions are given. One of the 100 is
  // stopped from inside, so the next step adds 99.
  node->run(sequence(count(), call([&] {
                       for (int i = 0; i < kGiven; ++i) node->run(count(), 3);
                       seenFromInside = node->hasAction(3);
                       node->stopAction(3);
                     }),
                     count()));
  step();
  EXPECT_TRUE(seenFromInside);
  EXPECT_EQ(calls, 2);
  step();
  EXPECT_EQ(calls, 2 + kGiven - 1);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, RemovingItselfStillMakesTheCallsThatFollowAtOnce) {
  // The count after the removal comes in the same step. The delay then never runs out, as its node
  // is off the stage, so the last count isn't made.
  node->run(sequence(removeSelf(), count(), delay(0.1f), count()));
  advance(1);
  EXPECT_EQ(node->parent(), nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, PausingHoldsItsTimersAndPresentActionsButNotChildrenOrLaterActions) {
  auto child = Node::create();
  node->addChild(child);
  child->run(moveBy(0.1f, {1, 0}));
  node->run(count());
  node->timers().schedule("tick", 0.5f, [this](float) { calls += 10; });
  node->pause();
  // Given after the pause, this action isn't held by it.
  node->run(scaleTo(0.1f, 2));
  advance(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(child->position().x, 1);
  EXPECT_EQ(node->scale().x, 2);

  node->resume();
  advance(1);
  // Once resumed, the held action counts 1 and the timer ticks at 0.5 and 1 second, adding 20.
  EXPECT_EQ(calls, 21);
}

TEST_F(ActionsTest, ActionsAndTimersWaitUntilTheirNodeIsOnStage) {
  node->run(sequence(delay(0.5f), count()));
  node->timers().schedule(
      "tick", 0.1f, [this](float) { calls += 10; }, 0.5f);
  node->detach();
  advance(2);
  scene().addChild(node);
  // The 2 seconds off the stage don't count. Both wait for 0.5 seconds, or 30 frames, so nothing
  // happens in 29 and the next frame brings 1 + 10.
  step(29);
  EXPECT_EQ(calls, 0);
  step();
  EXPECT_EQ(calls, 11);
}

TEST(Scheduler, RunsOnItsOwnTimeScaleAndLetsATimerReplaceItself) {
  Scheduler scheduler;
  std::string heard;
  scheduler.setTimeScale(2);
  scheduler.schedule("tick", 1, [&](float) {
    // The timer is replaced while its own callback runs, and the next line still uses what that
    // callback captured, so it has to outlive its replacement.
    scheduler.schedule("tick", 0.5f, [&](float) { heard += 'b'; });
    heard += 'a';
  });
  // At double speed 60 frames are 2 seconds: "a" comes at 1, and "b" at 1.5 and 2.
  for (int frame = 0; frame < 60; ++frame) scheduler.advance(kFrame);
  EXPECT_EQ(heard, "abb");
}

}  // namespace
