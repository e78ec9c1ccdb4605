/*
 * Plays the oven-repair level and checks moments at which tools, popups and prompts overlap: nails
 * against the tray, glue against a leaving popup, a weld still on its way back. The automatic
 * player runs until a given tool can be gripped, and the test then carries that tool itself. Some
 * gestures make the level wait for a swipe, which swipe() answers.
 */
#include "Classes/levels/Level4.h"

#include "Classes/levels/minigames/repair/FixGlassesLayer.h"
#include "tests/autoplay/PlayTest.h"

using testing::IsEmpty;

namespace {

class Level4Test : public PlayTest {
 protected:
  // Until that tool of the board can be picked up.
  void playUpTo(const char* name) {
    ASSERT_TRUE(playUntil(*level, [&] { return gripOn(tool(name)).has_value(); }));
  }

  SpaTool& tool(const char* name) const { return *level->getToolBoard()->childNamed<SpaTool>(name); }
  Bone& bone(const char* name) const { return *level->getModelArmature()->bone(name); }
  // The move is empty when no swipe is being awaited, so it also serves as a check for the prompt.
  Move swipe() const { return answerPrompt("swipe", *level); }

  void takeOutNail(float secondsBeforeTheSwipe) {
    // On the second nail this waits until the screwdriver is back and can be gripped again.
    playUpTo("screwdriver");
    perform(carryTool(tool("screwdriver")));
    advance(secondsBeforeTheSwipe);
    perform(swipe());
  }

  Ref<Level4> level = enterLevel<Level4>(4);
};

struct Pace {
  const char* name;
  float beforeSwipe;
  float traySpeed;
};

class Level4TrayTest : public Level4Test, public testing::WithParamInterface<Pace> {};

TEST_P(Level4TrayTest, WaitsForBothNailsAndThenLeaves) {
  playUpTo("screwdriver");
  // Has to come before the first nail. At 0.1 the tray needs ten times as long to come in, so both
  // nails are out first.
  armatureShowing(*level, "tray")->setSpeedScale(GetParam().traySpeed);
  takeOutNail(GetParam().beforeSwipe);
  takeOutNail(GetParam().beforeSwipe);
  EXPECT_EQ(level->getFinishCount(), 1);
  advance(25);
  EXPECT_EQ(level->getFinishCount(), 2);
  EXPECT_TRUE(tool("wire").isEnabled());
  EXPECT_EQ(bone("oven_lid").displayIndex(), 0);
}

// At the last pace both nails are out before the tray has come in.
INSTANTIATE_TEST_SUITE_P(, Level4TrayTest,
                         testing::Values(Pace{"Fast", 0, 1}, Pace{"Slow", 20, 1},
                                         Pace{"AheadOfTheTray", 0, 0.1f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Level4Test, ATapTurnsNoNailAndTheAwaitedSwipeEndsWithTheLevel) {
  playUpTo("screwdriver");
  perform(carryTool(tool("screwdriver")));
  tap({400, 400});
  // The tap must not have used up the prompt.
  ASSERT_TRUE(swipe());

  // The level is still held here, so only its leaving the stage can end the wait.
  director().replaceScene(Scene::createWith(Layer::create()));
  step();
  bool heard = false;
  // Assigns and returns true, so the listener claims the touch. It hears the drag only if the old
  // prompt no longer takes touches.
  scene().listen(TouchListener{.onBegan = [&](const Touch&) { return heard = true; }});
  drag({300, 400}, {400, 400});
  EXPECT_TRUE(heard);
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/screw.mp3"), 0);
}

TEST_F(Level4Test, TheGlueOpensNoSecondPopupWhileTheCompletedOneLeaves) {
  playUpTo("glue");
  // Waits for the short time in which the popup is closed and completed but still in the scene.
  ASSERT_TRUE(playUntil(*level, [&] {
    const auto* popup = topmost<FixGlassesLayer>(*level);
    return popup && !popup->isOpen() && popup->isCompleted();
  }));
  const Vec2 glass = ::centreOf(bone("oven_glass"));
  drag(gripOn(tool("glue")).value(), glass, 3);
  advance(3);
  EXPECT_THAT(allShown<PopupFrame>(*level), IsEmpty());
  EXPECT_EQ(level->getFinishCount(), 1);
  EXPECT_EQ(bone("oven_glass").displayIndex(), 1);
}

TEST_F(Level4Test, TheWeldCannotBePickedUpUntilItIsBack) {
  playUpTo("weld");
  EXPECT_EQ(level->getLevelScore(), 100);
  SpaTool& weld = tool("weld");
  // Taken while the weld is at home, because the loop also tries the pocket it has left.
  const Vec2 pocket = gripOn(weld).value();
  for (int crack = 1; crack <= 4; ++crack) {
    perform(carryTool(weld));
    advance(0.3f);
    for (const Vec2 grab : {::centreOf(*weld.getUseArmature()), pocket}) {
      press(grab);
      EXPECT_FALSE(weld.isDragged());
      release(grab);
    }
    // By then the weld is back for the next crack. The four cracks together raise the score from
    // 100 to 200, which is 25 each.
    advance(1.5f);
  }
  EXPECT_EQ(level->getLevelScore(), 200);
  EXPECT_EQ(bone("crack_4").opacity(), 0);
  EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
}

TEST_F(Level4Test, OnlyAChosenSkinEndsTheLevel) {
  playUpTo("oven");
  ChooseItemLayer& chooser = *level->getChoosers().front();
  perform(tapTool(tool("oven")));
  advance(2);
  perform(tapOn("close", chooser.getCloseButton()));
  advance(1);
  // Closing the chooser without a choice must not count. The player then goes on and picks a skin
  // itself.
  EXPECT_FALSE(level->isGameSuccess());

  ASSERT_TRUE(playUntil(*level, [&] { return level->isGameSuccess(); }));
  EXPECT_EQ(bone("oven_skin").displayIndex(), 3);
  EXPECT_EQ(level->getLevelScore(), 300);
}

}  // namespace
