/*
 * Draws strokes by touch and counts what the recognizer reports. A second listener on the scene
 * counts the touches that the recognizer lets through, so the two counters together tell a stroke
 * that was judged from one that was never taken.
 */
#include "Classes/QVGestureRecognizer.h"

#include "Classes/widgets/CoverLayer.h"
#include "tests/support/GameTest.h"

namespace {

constexpr Vec2 kStart{300, 300};

class GestureRecognizer : public GameTest {
 protected:
  GestureRecognizer() {
    recognizer->setGestureRecognizerCallBack([this](GestureRecognizerDetectType) { ++reports; });
    recognizer->start();
    scene().listen(TouchListener{.onBegan = [this](const Touch&) { return ++sceneTouches > 0; }});
  }

  static void swipe() { drag(kStart, kStart + Vec2{100, 0}); }

  Ref<QVGestureRecognizer> recognizer = QVGestureRecognizer::create();
  int reports = 0;
  int sceneTouches = 0;
};

TEST_F(GestureRecognizer, ReportsOnlyStrokesOfItsKind) {
  // ANY needs the end to lie more than 20 from the start: 21 counts, 20 does not, nor does going
  // out 200 and coming back to 10. One step back from -50 to -49 spoils LEFT, but a move straight
  // up does not. A LOOP that ends 25 from its start counts, while ends at 5 and 30 do not, nor
  // does one only 3 high.
  const struct {
    GestureRecognizerDetectType type;
    std::vector<Vec2> path;  // from the start
    int reports;
  } cases[] = {
      {DETECT_ANY, {{21, 0}}, 1},
      {DETECT_ANY, {{20, 0}}, 0},
      {DETECT_ANY, {{200, 0}, {10, 0}}, 0},
      {DETECT_LEFT, {{-50, 0}, {-49, 0}, {-100, 0}}, 0},
      {DETECT_LEFT, {{-50, 0}, {-50, 100}}, 1},
      {DETECT_RIGHT, {{100, 0}}, 1},
      {DETECT_RIGHT, {{-100, 0}}, 0},
      {DETECT_UP, {{0, 100}}, 1},
      {DETECT_UP, {{0, -100}}, 0},
      {DETECT_DOWN, {{0, -100}}, 1},
      {DETECT_DOWN, {{0, 100}}, 0},
      {DETECT_LOOP, {{90, 0}, {90, 90}, {0, 25}}, 1},
      {DETECT_LOOP, {{90, 0}, {90, 90}, {0, 5}}, 0},
      {DETECT_LOOP, {{90, 0}, {90, 90}, {0, 30}}, 0},
      {DETECT_LOOP, {{90, 0}, {90, 3}, {0, 25}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    reports = 0;
    recognizer->setAccelerometerDetectType(c.type);
    press(kStart);
    for (const Vec2 point : c.path) slide(kStart + point);
    release(kStart + c.path.back());
    EXPECT_EQ(reports, c.reports);
  }
  // The recognizer swallows touches by default, so none of the presses above reached the scene.
  EXPECT_EQ(sceneTouches, 0);
}

TEST_F(GestureRecognizer, JudgesACancelledStrokeButNoneThatEndsAfterStop) {
  recognizer->setSwallowTouch(false);
  for (const bool stops : {false, true}) {
    press(kStart);
    slide(kStart + Vec2{100, 0});
    // Without swallowing, both presses reach the scene, but only the first round's stroke is still
    // judged when it is cancelled.
    if (stops) recognizer->stop();
    cancel();
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(sceneTouches, 2);
}

TEST_F(GestureRecognizer, DiesWithItsOwnersHandleInMidStroke) {
  press(kStart);
  recognizer.reset();
  release(kStart + Vec2{100, 0});
  swipe();
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(sceneTouches, 1);
}

TEST_F(GestureRecognizer, MayBeDroppedByItsOwnCallback) {
  // The callback drops the fixture's handle and then still uses its capture, so it has to outlive
  // that reset. The second swipe finds no recognizer and goes to the scene.
  recognizer->setGestureRecognizerCallBack([this](GestureRecognizerDetectType) {
    recognizer.reset();
    ++reports;
  });
  swipe();
  swipe();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(sceneTouches, 1);
}

TEST_F(GestureRecognizer, TakesNoTouchWhileItsNodeIsNotShown) {
  const auto popup = show(Node::create());
  recognizer->listenOnlyWhileShown(*popup);
  popup->setVisible(false);
  swipe();
  popup->setVisible(true);
  popup->setScale(0);
  swipe();
  popup->setScale(1);
  swipe();
  popup->removeFromParent();
  swipe();
  EXPECT_EQ(reports, 1);
  // The swipes made while the node was invisible, scaled to zero and removed fell through to the
  // scene. Only the one made at scale 1 was taken.
  EXPECT_EQ(sceneTouches, 3);
}

// A card that opened while a finger still worked the level below must answer its buttons.
TEST_F(GestureRecognizer, LeavesTheTouchesToACoverOverItsNode) {
  const auto level = show(Node::create());
  recognizer->listenOnlyWhileShown(*level);
  const auto card = show(CoverLayer::create());
  const auto button = Node::create();
  card->addChild(button);
  int buttonTouches = 0;
  button->listen(TouchListener{.onBegan = [&](const Touch&) { return ++buttonTouches > 0; }});
  swipe();
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(buttonTouches, 1);

  // A cover that holds the node is no cover over it.
  recognizer->listenOnlyWhileShown(*button);
  swipe();
  EXPECT_EQ(reports, 1);

  recognizer->listenOnlyWhileShown(*level);
  card->closeCoverLayer();
  // The closed card gives the touches back at once, with no time advanced in between.
  swipe();
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(buttonTouches, 1);
  EXPECT_EQ(sceneTouches, 0);
}

}  // namespace
