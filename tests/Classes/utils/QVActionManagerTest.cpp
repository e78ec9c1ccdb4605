/*
 * Runs ready-made actions on one visible node and checks their timing just before and just after
 * the moment they should end. A shared counter serves as the callback, so an action that ends
 * twice shows up as one call too many.
 */
#include "Classes/utils/QVActionManager.h"

#include "tests/support/GameTest.h"

namespace {

class ActionRecipes : public GameTest {
 protected:
  Ref<Node> node = show(Node::create());
  int calls = 0;
  Callback<void()> count = [this] { ++calls; };
};

// Opacity moves by 20 every tenth of a second and stops at the limit. From 255 down takes 13
// steps, hence 1.3 seconds; from 214 up it goes 234, 254, 255 in 0.3 seconds.
TEST_F(ActionRecipes, AutomaticFadeStepsTenTimesASecondAndEndsOnce) {
  const struct {
    int from;
    bool out;
    float seconds;
    int to;
  } cases[] = {{255, true, 1.3f, 0}, {20, true, 0.1f, 0}, {250, false, 0.1f, 255}, {214, false, 0.3f, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    calls = 0;
    node->setOpacity(c.from);
    QVActionManager::fadeNodeAuto(node.get(), 20, count, c.out);
    // Stops two frames short of the end; the three steps that follow pass it by one frame.
    advance(c.seconds - 2 * kFrame);
    EXPECT_EQ(calls, 0);
    step(3);
    EXPECT_EQ(node->opacity(), c.to);
    // Another second, to catch a fade that goes on calling back after its end.
    advance(1);
    EXPECT_EQ(calls, 1);
  }
  // Without a node there is nothing to fade, and the result is -1.
  EXPECT_EQ(QVActionManager::fadeNode(nullptr, 5, true), -1);
}

TEST_F(ActionRecipes, AShakeStartsToTheLeftAndEndsWhereItBegan) {
  QVActionManager::shakeScreen(node.get(), 1);
  step(2);
  EXPECT_LT(node->position().x, -5);
  EXPECT_GT(node->position().y, 5);
  advance(0.35f);
  EXPECT_FALSE(node->hasActions());
  // The shake must not leave the node displaced, or repeated shakes would add up.
  EXPECT_LT(node->position().length(), 0.001f);
}

TEST_F(ActionRecipes, TheEndlessPulseIsNeverDoubled) {
  for (int i = 0; i < 2; ++i) QVActionManager::scaleUpAndDownNodeForever(node.get(), 1, 1.2f);
  advance(3);
  EXPECT_NEAR(node->scale().x, 1.2f, 0.01f);
  // One stop has to leave the node without actions, though the pulse was requested twice.
  node->stopAction(6666);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionRecipes, EachSparkleStandsOnItsWorldPointSoundsAndCleansUp) {
  node->setPosition({100, 50});
  for (int i = 0; i < 2; ++i) QVActionManager::playToolDoneEffectAt(node.get(), {130, 90}, 5);
  ASSERT_EQ(node->children().size(), 2u);
  // The world point is converted into the node's space: (130, 90) - (100, 50) = (30, 40).
  EXPECT_EQ(node->children()[1]->position(), (Vec2{30, 40}));
  EXPECT_EQ(sounds.timesPlayed("sounds/public/shiny.mp3"), 2);
  advance(5);
  EXPECT_TRUE(node->children().empty());
}

TEST_F(ActionRecipes, TheFireCallsBackAfterThreeSecondsAndStaysUnlessToldToGo) {
  for (const bool removeAtEnd : {false, true})
    QVActionManager::fireAnimation(node.get(), count, 0, removeAtEnd);
  advance(2.9f);
  EXPECT_EQ(calls, 0);
  advance(0.2f);
  EXPECT_EQ(calls, 2);
  // Both fires have called back, but the one started with removeAtEnd false is still a child.
  EXPECT_EQ(node->children().size(), 1u);
}

}  // namespace
