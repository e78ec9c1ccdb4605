/*
 * Sends touches, keys, custom events and accelerations through the input system and checks who
 * hears them and in which order. Listeners append a name and a mark to the shared string heard,
 * which some tests read and empty with std::exchange between two phases. A listener either hangs
 * on a node, where its place in the tree decides its turn, or is given to input() with a priority,
 * where it lasts as long as the returned Subscription.
 */
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
 protected:
  // Claims every touch and writes down what it hears, as "a+" (began), "a~" (moved) and "a-" (ended).
  TouchListener witness(const std::string& name, bool swallows) {
    // The name and the mark are copied into each handler, so handlers may outlive this call; they
    // still point to the fixture for heard.
    const auto note = [this, name](char what) { return [=, this](const Touch&) { heard += name + what; }; };
    return {.onBegan = [began = note('+')](const Touch& touch) { return began(touch), true; },
            .onMoved = note('~'),
            .onEnded = note('-'),
            .swallows = swallows};
  }

  static Ref<Node> added(Node& parent, int z = 0) {
    auto node = Node::create();
    parent.addChild(node, z);
    return node;
  }

  std::string heard;
};

TEST_F(InputTest, OffersATouchToNegativePrioritiesThenNodesFromTheTopThenPositiveOnes) {
  // Listeners are added out of order, so the expected order cannot come from registration. Within
  // the tree it is the reverse of drawing: z 2 (b), z 1 (c), the parent (d), then z -1 (e). Being
  // invisible does not keep c from hearing.
  const Subscription last = input().listen(witness("f", false), 1);
  const Subscription first = input().listen(witness("a", false), -1);
  const auto parent = added(scene());
  parent->listen(witness("d", false));
  added(*parent, -1)->listen(witness("e", false));
  added(*parent, 2)->listen(witness("b", false));
  const auto hidden = added(*parent, 1);
  hidden->setVisible(false);
  const ListenerHandle middle = hidden->listen(witness("c", false));

  press({1, 1});
  EXPECT_EQ(std::exchange(heard, ""), "a+b+c+d+e+f+");
  middle.setSwallows(true);
  // Finger 0 is still down, so this is a second finger. Now that c swallows, the touch goes no
  // further than c, and d, e and f stay silent.
  press({1, 1}, 1);
  EXPECT_EQ(heard, "a+b+c+");
}

TEST_F(InputTest, AFingerMovesOnceAFrameAndTheMovesOfAFrameArriveTogether) {
  std::vector<std::vector<float>> frames;
  scene().listen(MultiTouchListener{.onMoved = [&](std::span<const Touch> touches) {
    frames.emplace_back();
    for (const Touch& touch : touches) frames.back().push_back(touch.delta().x);
  }});
  press({0, 0}, 0);
  press({100, 0}, 1);
  input().postTouchMove(0, {5, 0});
  input().postTouchMove(1, {90, 0});
  input().postTouchMove(0, {20, 0});
  // Finger 0 went from 0 over 5 to 20 and reports one delta of 20; finger 1 went from 100 to 90
  // and reports -10. The second step has no moves left and must not call the handler again.
  step(2);
  EXPECT_THAT(frames, ElementsAre(ElementsAre(20, -10)));
}

TEST_F(InputTest, ABranchThatStopsHearingTouchesLosesItsFingers) {
  const auto branch = added(scene(), 1);
  added(*branch)->listen(witness("a", false));
  added(scene())->listen(witness("b", false));

  press({1, 1});
  branch->setHearsTouches(false);
  release({1, 1});
  tap({1, 1});
  // The press gives a+b+, the branch loses its finger with a-, the release reaches only b with b-,
  // and the tap is heard by b alone.
  EXPECT_EQ(std::exchange(heard, ""), "a+b+a-b-b+b-");
  branch->setHearsTouches(true);
  press({1, 1});
  EXPECT_EQ(heard, "a+b+");
}

TEST_F(InputTest, EveryClaimedTouchEndsOnce) {
  const auto node = added(scene());
  const ListenerHandle listener = node->listen(witness("a", true));
  // Replacing the scene has to stay last: node belongs to the old scene, so no later round could
  // touch it.
  const std::function<void()> interruptions[] = {
      [] { cancel(); },
      [] { input().postCancelAllTouches(); },
      [] { input().postBackground(), input().postForeground(); },
      [&] { listener.setEnabled(false); },
      [&] { node->pause(); },
      [] { director().replaceScene(Scene::create(), 1); },
  };
  for (const auto& interrupt : interruptions) {
    // Undoes the disabling and the pause of earlier rounds.
    listener.setEnabled(true);
    node->resume();
    press({1, 1});
    interrupt();
    slide({2, 2});
    release({2, 2});
    // Neither the slide nor the release after the interruption may be heard, so there is no "a~"
    // and no second "a-". The pointer difference prints the index of the failing interruption.
    EXPECT_EQ(std::exchange(heard, ""), "a+a-") << &interrupt - interruptions;
  }
}

TEST_F(InputTest, APausedNodeOrADeadSubscriptionHearsNothing) {
  const auto node = added(scene());
  node->listen(witness("a", true));
  node->pause();
  Subscription fixed = input().listen(witness("b", true), -1);
  fixed = {};
  tap({1, 1});
  EXPECT_EQ(heard, "");
}

TEST_F(InputTest, AHandlerMayRemoveItsListenerItsNodeAndOthers) {
  // The test keeps plain pointers, not Refs, so the removals inside the handler may drop the last
  // references while the touch is still being delivered.
  Node* below = added(scene()).get();
  below->listen(witness("a", true));
  Node* node = added(scene()).get();
  ListenerHandle own;
  // The handler captures own by reference because it is assigned only afterwards. A string of 100
  // characters lives on the heap, so reading word after the removals checks that the handler
  // outlasts its own listener. It returns false, yet below must not hear the touch, as it has left
  // the tree.
  own = node->listen(TouchListener{.onBegan = [&, word = std::string(100, 'x')](const Touch&) {
    own.remove();
    node->removeFromParent();
    below->removeFromParent();
    heard += word.front();
    return false;
  }});
  tap({1, 1});
  tap({1, 1});
  EXPECT_EQ(heard, "x");
}

TEST_F(InputTest, KeysCustomEventsAndAccelerationReachTheirListeners) {
  const Subscription keys = input().listen(KeyListener{
      .onPressed = [](Key) { input().dispatch("ping", 'k'); }, .onReleased = [this](Key) { heard += 'r'; }});
  scene().listen(
      CustomListener{"ping", [this](const std::any& what) { heard += std::any_cast<char>(what); }});
  scene().listen(CustomListener{"other", [this](const std::any&) { heard += '?'; }});
  scene().listen(AccelerationListener{[this](const Acceleration&) { heard += 'a'; }});

  // The accelerometer is not switched on yet, so this one is dropped and only the later one adds
  // an "a". The "k" comes from the key handler, which dispatches "ping" to the custom listener.
  input().postAcceleration({});
  pressBackKey();
  input().setAccelerometerEnabled(true);
  input().postAcceleration({});
  step();
  EXPECT_EQ(heard, "kra");
}

}  // namespace
