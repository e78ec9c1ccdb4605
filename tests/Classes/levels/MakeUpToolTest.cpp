/*
 * Drives one draggable tool by simulated touches and checks its scale, its place and what it
 * reports. The fixture puts the tool on a board, shows the board, and has the three callbacks
 * write to one list of strings, so a test can compare the order and the points of the calls
 * together.
 */
#include "Classes/levels/MakeUpTool.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr Vec2 kHome{320, 480};
constexpr Vec2 kStep{40, -20};
// Off the tool's centre by (10, -10), so that a tool that jumped to the finger would show: after
// kStep it must stand at (360, 460), not at the finger's (370, 450).
constexpr Vec2 kFinger{330, 470};

MATCHER_P(IsAt, place, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return distance(arg, place) < 0.01f;
}

class MakeUpToolTest : public GameTest {
 protected:
  MakeUpToolTest() {
    tool->setPosition(kHome);
    tool->toolDownCallback = [this](MakeUpTool&, Vec2 at) {
      heard.push_back(formatText("down %g %g", at.x, at.y));
    };
    tool->toolMoveCallback = [this](MakeUpTool&, Vec2 from, Vec2 to) {
      heard.push_back(formatText("move %g %g to %g %g", from.x, from.y, to.x, to.y));
    };
    tool->toolUpCallback = [this](MakeUpTool&, Vec2 at) {
      heard.push_back(formatText("up %g %g", at.x, at.y));
    };
    board->addChild(tool);
    show(board);
  }

  Ref<Node> board = Node::create();
  Ref<MakeUpTool> tool = MakeUpTool::create("levels/public/box_6.png");
  std::vector<std::string> heard;
};

TEST_F(MakeUpToolTest, GrowsInTheHandFollowsTheFingerAndSpringsBackHome) {
  ASSERT_TRUE(tool);
  EXPECT_FLOAT_EQ(tool->scale().x, 0.8f);
  tool->setPosition({100, 100});  // only its first place is its home
  tool->setPosition(kHome);

  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled);
    press(kFinger);
    advance(0.3f);
    EXPECT_FLOAT_EQ(tool->scale().x, 1);
    slide(kFinger + kStep);
    EXPECT_THAT(tool->position(), IsAt(kHome + kStep));
    // A cancelled touch must end as a lifted one does, with an "up" at the last point, (370, 450),
    // and the way back home.
    cancelled ? cancel() : release(kFinger + kStep);
    advance(0.3f);
    EXPECT_THAT(tool->position(), IsAt(kHome));
    EXPECT_FLOAT_EQ(tool->scale().x, 0.8f);
  }
  EXPECT_THAT(heard, ElementsAre("down 330 470", "move 330 470 to 370 450", "up 370 450", "down 330 470",
                                 "move 330 470 to 370 450", "up 370 450"));
}

TEST_F(MakeUpToolTest, TakesNoTouchOutsideItselfOrWhileItOrItsBoardIsHidden) {
  ASSERT_TRUE(tool);
  const Vec2 outside = kHome + Vec2{tool->contentSize().width, 0};
  // The null entry stands for the round in which nothing is hidden and the press itself lands
  // outside.
  for (Node* hidden : {static_cast<Node*>(nullptr), static_cast<Node*>(tool.get()), board.get()}) {
    if (hidden) hidden->setVisible(false);
    press(hidden ? kFinger : outside);
    release(hidden ? kFinger : outside);
    if (hidden) hidden->setVisible(true);
  }
  EXPECT_TRUE(heard.empty());
}

TEST_F(MakeUpToolTest, ReturnsToTheRestingScaleThatItWasGiven) {
  ASSERT_TRUE(tool);
  tool->setDefaultScale(0.5f);
  EXPECT_FLOAT_EQ(tool->scale().x, 0.5f);
  tap(kFinger);
  advance(0.3f);
  EXPECT_FLOAT_EQ(tool->scale().x, 0.5f);
  tool->setPosition({200, 200});
  // Moves the home to the new place. Without it the tool would spring back to kHome, as the first
  // test shows.
  tool->savePosition();
  tap({200, 200});
  advance(0.3f);
  EXPECT_THAT(tool->position(), IsAt(Vec2{200, 200}));
}

}  // namespace
