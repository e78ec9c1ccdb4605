/*
 * Plays level 7 through simulated touches and checks what its tools, pickers and popups do. A test
 * first lets the autoplay helpers bring the level to a chosen point, then takes over with its own
 * strokes, taps or presses. Progress is read back from the bones' display indexes, the finish
 * count and the score. The waits between moves belong to the checks, because choices and endings
 * take game time.
 */
#include "Classes/levels/Level7.h"

#include "tests/autoplay/PlayTest.h"
#include "tests/autoplay/Players.h"

namespace {

// The order matters: a value is both the index into the level's tools and the finish count at
// which that tool is next. Hat is 2, so playUpTo(Hat) stops after Comb and Cloth.
enum Tool { Comb, Cloth, Hat, Shoes, Perfume };

class Level7Test : public PlayTest {
 protected:
  // Until that tool is the next one, and at rest on the board.
  void playUpTo(Tool next) {
    ASSERT_TRUE(playUntil(*level, [&] { return level->getFinishCount() == next && gripOn(tool(next)); }));
    advance(3);
  }

  SpaTool& tool(Tool which) const { return *level->getLevelTools()[which]; }
  int shown(const std::string& bone) const { return level->getModelArmature()->bone(bone)->displayIndex(); }

  ChooseItemLayer& openPicker(Tool which) {
    perform(carryTool(tool(which)));
    advance(2);
    return **std::ranges::find_if(level->getChoosers(), &ChooseItemLayer::isOpen);
  }

  void choose(Tool which, int item) {
    ChooseItemLayer& picker = openPicker(which);
    for (int tries = 0; picker.isOpen() && tries < 10; ++tries) {
      perform(chooseFrom(picker, item));
      advance(2);
    }
  }

  Ref<Level7> level = enterLevel<Level7>(7);
};

TEST_F(Level7Test, AStrokeSmoothsAStrandByOneStepAtMost) {
  playUpTo(Comb);
  std::vector<int> looks{shown("girl1_hair_1")};
  for (int stroke = 0; looks.back() > 0 && stroke < 50; ++stroke) {
    perform(rubWithTool(tool(Comb), 30, "girl1_hair_1"));
    advance(0.5f);
    // Records changes only: strokes that leave the strand as it was add nothing, and one that
    // skipped a look would show as 2, 0.
    if (shown("girl1_hair_1") != looks.back()) looks.push_back(shown("girl1_hair_1"));
  }
  EXPECT_THAT(looks, testing::ElementsAre(2, 1, 0));
  EXPECT_EQ(tool(Comb).getBoneRectCount(), 2);
  EXPECT_FALSE(tool(Cloth).isEnabled());
}

TEST_F(Level7Test, APickerCountsOnlyWithAChoiceAndOnlyOnce) {
  playUpTo(Hat);
  perform(tapButton("", openPicker(Hat), "btn_close"));
  advance(1);
  EXPECT_FALSE(tool(Shoes).isEnabled());

  // The second choice changes the hat and plays the praise again, but the count stays at 3: Comb,
  // Cloth and Hat.
  for (const int hat : {1, 5}) {
    choose(Hat, hat);
    EXPECT_EQ(shown("hat"), hat);
    EXPECT_EQ(level->getFinishCount(), 3);
  }
  EXPECT_EQ(sounds.timesPlayed("sounds/voice/good_choice.mp3"), 2);
  EXPECT_EQ(level->getLevelScore(), 0);

  choose(Shoes, 1);
  EXPECT_EQ(shown("girl3_shoe1"), 0);
  EXPECT_EQ(shown("girl3_shoe2"), 0);
  EXPECT_EQ(level->getLevelScore(), 400);
}

TEST_F(Level7Test, ThePerfumeCannotBePickedUpWhileItFliesOrSprays) {
  ASSERT_TRUE(playUntil(*level, [&] { return tool(Perfume).isAtWork(); }));
  for (int grab = 0; !level->isGameSuccess() && grab < 60; ++grab) {
    // Odd grabs press the holder in use, even ones the normal holder.
    press(::centreOf(grab % 2 ? tool(Perfume).getUseHolder() : tool(Perfume).getNormalHolder()));
    EXPECT_FALSE(tool(Perfume).isDragged());
    cancel();
    advance(0.1f);
  }
  EXPECT_TRUE(level->isGameSuccess());
  EXPECT_EQ(sounds.timesPlayed("sounds/public/perfume_spray.mp3"), 1);

  advance(2.1f);
  EXPECT_EQ(level->getModelArmature()->movementName(), "happy");
  EXPECT_FALSE(level->isFinished());
  advance(2);
  EXPECT_TRUE(level->isFinished());
}

TEST_F(Level7Test, ThePerfumePopupDoesNotOpenOverAPicker) {
  playUpTo(Perfume);
  // Carrying the finished shoes opens their picker again, and it stays open during the tap.
  perform(carryTool(tool(Shoes)));
  const Vec2 perfume = ::centreOf(tool(Perfume));
  ASSERT_TRUE(isOnScreen(perfume));
  tap(perfume);
  EXPECT_EQ(popupInFront(*level), nullptr);
}

TEST_F(Level7Test, TheCombingPopupDoesTheFirstStepIn255Moves) {
  playUpTo(Comb);
  level->showCombHairLayer();
  advance(1);
  const Ref<PopupFrame> popup = refTo(popupInFront(*level));
  const SpaTool& comb = *popup->getTools().front();
  const Vec2 tangle = comb.getBoneRect("comb_hair_1").centre();

  press(gripOn(comb).value());
  slide(tangle);
  // Moves swing 10 to either side of the tangle. The check before each one proves that 254 are too
  // few and the 255th completes the step.
  for (int move = 1; move <= 255; ++move) {
    ASSERT_FALSE(popup->isCompleted());
    slide(tangle + Vec2{move % 2 ? 10.f : -10.f, 0});
  }
  EXPECT_TRUE(popup->isCompleted());
  advance(2);
  EXPECT_TRUE(tool(Cloth).isEnabled());
}

}  // namespace
