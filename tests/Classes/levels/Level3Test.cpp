/*
 * Plays the room-cleaning level and checks what changes in the room, how often a chore counts, and
 * when popups and choosers let the level go on. The automatic player stops just before a named
 * gesture, and the test then takes over with its own touches. What the room shows is compared as
 * sets of bone names taken before and after a stretch of play.
 */
#include "Classes/levels/Level3.h"

#include <set>

#include "Classes/levels/LevelSounds.h"
#include "tests/autoplay/PlayTest.h"
#include "tests/autoplay/Players.h"

namespace {

class Level3Test : public PlayTest {
 protected:
  // The automatic player goes on until its next gesture would begin with these words.
  void playUpTo(const std::string& gesture) {
    ASSERT_TRUE(playUntil(*level, [&] {
      const Move next = playLevel(*level);
      return next && next->name.starts_with(gesture);
    }));
    advance(1);
  }

  SpaTool& tool(size_t index) const { return *level->getLevelTools().at(index); }
  Vec2 placeOf(const std::string& bone) const {
    return ::centreOf(*armatureShowing(*level, bone)->bone(bone));
  }

  std::set<std::string> shownInRoom() const {
    // A bone counts as shown only with a display node and some opacity, so a part that was faded
    // out is gone even if its node is still there. Equal names in different armatures merge into
    // one entry.
    std::set<std::string> shown;
    for (const Bone* bone : allShown<Bone>(*level)) {
      if (bone->displayNode() && bone->opacity() > 0) shown.insert(bone->name());
    }
    return shown;
  }

  Ref<Level3> level = enterLevel<Level3>(3);
};

TEST_F(Level3Test, EachStepChangesTheRoomAndTheScoreComesLate) {
  struct Step {
    const char* nextGesture;
    std::vector<std::string> gone;
    std::vector<std::string> come;
    int score;
  };
  // A row names the gesture at which play stops, so its changes come from the chores before that
  // gesture. The score is still 0 after two rows and then reads 100 and 150.
  const Step steps[] = {
      {"carry tool_hammer", {"rubbish_1", "rubbish_4", "splodge", "waterlogging_3"}, {}, 0},
      {"carry tool_towl", {"crack_1", "crack_2"}, {"goods_2", "goods_6"}, 0},
      {"carry tool_glass", {"dirty_1", "dirty_4", "scratch_1", "scratch_4"}, {"oven", "juicer", "xxx"}, 100},
      {"tap tool_tablecloth", {"glass_crack"}, {"flower", "cover"}, 150},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.nextGesture);
    const std::set<std::string> before = shownInRoom();
    playUpTo(step.nextGesture);
    const std::set<std::string> after = shownInRoom();
    for (const std::string& bone : step.gone)
      EXPECT_TRUE(before.contains(bone) && !after.contains(bone)) << bone;
    for (const std::string& bone : step.come)
      EXPECT_TRUE(!before.contains(bone) && after.contains(bone)) << bone;
    EXPECT_EQ(level->getLevelScore(), step.score);
  }
  EXPECT_EQ(sounds.timesPlayed(kPopUpOpenSound), 5) << "the tips, two popups, and the tea table twice";
}

TEST_F(Level3Test, TheHeapAndTheBucketGoOnceWhereverTheirFingersEnd) {
  const std::array<std::array<const char*, 3>, 2> chores{{
      {"throw the heap away", "heap", "sounds/0007/garbage.mp3"},
      {"pour the bucket", "bucket", "sounds/0008/pourwater.mp3"},
  }};
  for (const auto& [gesture, bone, sound] : chores) {
    SCOPED_TRACE(gesture);
    playUpTo(gesture);
    const Vec2 place = placeOf(bone);
    // Two fingers take hold of the same thing. One is cancelled far away, the other lets go 0.3
    // seconds later, and a tap follows; the sound must still be heard only once.
    press(place, 0);
    press(place, 1);
    slide({300, 800});
    cancel(0);
    advance(0.3f);
    release(place, 1);
    tap(place);
    EXPECT_EQ(sounds.timesPlayed(sound), 1);
  }
  playUpTo("rub mop");
  // The level's own tools are all in view, and the mop is the single addition.
  EXPECT_EQ(allShown<SpaTool>(*level).size(), level->getLevelTools().size() + 1) << "one mop";
}

TEST_F(Level3Test, APopupLeftEarlyGoesOnWhereItWas) {
  playUpTo("carry tool_board");
  PopupFrame* desk = popupInFront(*level);
  tap(::centreOf(*desk->getCloseBone()));
  advance(1.5f);
  EXPECT_EQ(level->getFinishCount(), 1);

  perform(carryTool(tool(1)));
  advance(1);
  // The same popup object has to return, since a new one would have lost its progress.
  ASSERT_EQ(popupInFront(*level), desk);
  EXPECT_THAT(playLevel(*level).value().name, testing::StartsWith("carry tool_board"));
}

TEST_F(Level3Test, OnlyAChosenTableclothEndsTheLevel) {
  playUpTo("tap tool_tablecloth");
  ChooseItemLayer& panel = *level->getChoosers().front();
  const auto visitPanel = [&](std::initializer_list<int> cloths) {
    perform(tapTool(tool(4)));
    advance(1);
    for (const int cloth : cloths) {
      // Cloths are numbered from 1 and the items from 0, so cloth 3 is item 2.
      tap(::centreOf(*panel.getItems().at(cloth - 1)));
      EXPECT_EQ(level->getModelArmature()->bone("tablecloth_1")->displayIndex(), cloth);
    }
    tap(::centreOf(*panel.getCloseButton()));
    advance(1);
  };

  visitPanel({});
  EXPECT_EQ(level->getFinishCount(), 4);
  // Trying two cloths in one visit raises the count by one only, from 4 to 5.
  visitPanel({3, 1});
  EXPECT_EQ(level->getFinishCount(), 5);
  EXPECT_EQ(level->getLevelScore(), 200);
}

TEST_F(Level3Test, TheCartWaitsOutsideUntilItIsCalled) {
  playUpTo("sweep");
  EXPECT_FALSE(isOnScreen(placeOf("cart")));
  level->showShoppingCart();
  advance(1);
  EXPECT_TRUE(isOnScreen(placeOf("cart")));
}

}  // namespace
