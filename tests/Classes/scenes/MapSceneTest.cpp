/*
 * Plays through the map scene by tapping widgets by name, then compares what is on screen with the
 * heart balance, the sounds and the calls noted by the test device. The fixture stores 20 hearts
 * and a 150-heart reward for level 3 before the first map is built, so 20, 170 and 0 are the
 * totals that the tests expect. Calling openMap() again within a test replaces the scene, which
 * shows what was really stored and what lived in the old scene alone.
 */
#include "Classes/AudioHelper.h"
#include "Classes/GameTables.h"
#include "Classes/levels/Level1.h"
#include "Classes/widgets/QVNoVideoPopup.h"
#include "engine/armature/ArmatureLibrary.h"
#include "tests/Classes/scenes/MenuTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class MapSceneTest : public MenuTest {
 protected:
  MapSceneTest() {
    DataHelper::getInstance()->setInt("totalhearts", 20);
    // Banked before the map is created, because the map puts up the heart button of level 3 from
    // what is pending at that moment.
    HeartBank::bankReward(3, 150);
    openMap();
  }

  static void openMap() {
    // The armatures in the map's resource list are loaded before the scene that uses them is
    // created.
    for (const std::string& file : LEVEL_RESOURCE_LISTS.map) armatures().load(file);
    director().replaceScene(MapScene::createScene());
    step();
  }

  static std::string heartsShown() { return scene().find<Text>("total_heart_text")->text(); }

  static std::vector<int> levelsWithAHeart() {
    std::vector<int> levels;
    for (int level = 1; level <= kLevelCount; ++level) {
      if (scene().find(formatText("btn_heart_%d", level))->isShown()) levels.push_back(level);
    }
    return levels;
  }
};

TEST_F(MapSceneTest, TheFirstLevelTappedOpensAndLeavingPaysThePendingHearts) {
  const Vec2 home = placeOf("btn_home");
  // Finger 1 rests on the home button while another finger taps two levels. Once level 1 is
  // chosen, neither the second level nor the late release on home may act.
  press(home, 1);
  tapWidget("btn_level1");
  tapWidget("btn_level2");
  release(home, 1);
  EXPECT_EQ(shown<QVPopups>(), 0);
  // Going to the background and back during the zoom must not stop the level from opening.
  returnFromBackground();
  advance(4.5f);
  EXPECT_EQ(shown<Level1>(), 1);
  EXPECT_THAT(device->calls, ElementsAre("velunia1.0_map", "lv1_V1.0_entry", "velunia1.0_core_shopping"));
  // Leaving pays the pending reward without a tap on the heart: 20 + 150 = 170.
  EXPECT_EQ(HeartBank::balance(), 170);
}

TEST_F(MapSceneTest, AFingerLiftedUnderADialogDoesNothing) {
  for (const char* held : {"btn_level1", "btn_reset", "btn_freegifts"}) {
    SCOPED_TRACE(held);
    const Vec2 place = placeOf(held);
    press(place, 1);
    // The home dialog opens while finger 1 is still down on the other button, so the release lands
    // under a cover.
    tapWidget("btn_home");
    release(place, 1);
    EXPECT_EQ(shown<CoverLayer>(), 1);
    // Closes the dialog so that the next button starts from a bare map again.
    answer("btn_no");
  }
  // A gift button that had acted would have added its own screen event here.
  EXPECT_THAT(device->calls, ElementsAre("velunia1.0_map"));
}

TEST_F(MapSceneTest, TheZoomCentresEachHouseAndNeverShowsTheBackgroundsEdge) {
  // Width to height is 2:3, 3:4 and 3:7, so the zoom is tried on a screen of the design's shape, a
  // wider one and a taller one.
  for (const Size frame : {Size{640, 960}, Size{768, 1024}, Size{540, 1260}}) {
    useScreen(frame);
    for (int level = 1; level <= kLevelCount; ++level) {
      SCOPED_TRACE(formatText("level %d, %g wide", level, frame.width));
      // A fresh map for each house, since the last tap left the old one zoomed in and on its way
      // to a level.
      openMap();
      const std::string house = formatText("btn_level%d", level);
      tapWidget(house);
      advance(1.1f);
      const Size screen = scene().contentSize();
      EXPECT_NEAR(placeOf(house).x, screen.centre().x, 1);
      EXPECT_NEAR(placeOf(house).y, screen.centre().y, 1);
      const Sprite& background = *allShown<Sprite>(scene()).front();
      // Two opposite corners inside the upright picture mean that it covers the whole screen.
      EXPECT_TRUE(background.contains({0, 0}) && background.contains({screen.width, screen.height}));
    }
  }
}

TEST_F(MapSceneTest, TheHeartButtonPaysOnceWhenTheLastHeartLands) {
  EXPECT_THAT(levelsWithAHeart(), ElementsAre(3));
  tapWidget("btn_heart_3");
  advance(1);
  // The total stays at 20 while the hearts fly and changes in one go between 1 and 1.3 seconds.
  EXPECT_EQ(heartsShown(), "20");
  advance(0.3f);
  EXPECT_EQ(heartsShown(), "170");
  EXPECT_EQ(topmost<Label>(scene())->text(), "+150");
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/heartfly.mp3"), 5);

  // A new map must find the reward gone, or the 150 hearts could be collected again.
  openMap();
  EXPECT_EQ(HeartBank::balance(), 170);
  EXPECT_THAT(levelsWithAHeart(), ElementsAre());
}

TEST_F(MapSceneTest, ShowsWhatIsStoredAfterAReset) {
  tapWidget("btn_reset");
  answer("btn_no");
  EXPECT_EQ(heartsShown(), "20");
  EXPECT_THAT(levelsWithAHeart(), ElementsAre(3));

  tapWidget("btn_reset");
  answer("btn_yes");
  EXPECT_EQ(heartsShown(), "0");
  EXPECT_THAT(levelsWithAHeart(), ElementsAre());
  // Reopening proves that the pending 150 were wiped as well and not merely hidden.
  openMap();
  EXPECT_EQ(HeartBank::balance(), 0);
}

TEST_F(MapSceneTest, TheSoundSwitchMutesAndIsRemembered) {
  tapWidget("btn_sound");
  // The new scene has to take the mute from storage, and must not start its music.
  openMap();
  EXPECT_TRUE(AudioHelper::getInstance()->isMute());
  EXPECT_EQ(sounds.music(), "");
  tapWidget("btn_sound");
  EXPECT_EQ(sounds.music(), "sounds/start_page/default_bg.mp3");
}

TEST_F(MapSceneTest, TheGiftOfferEndsInTheNoticeThatThereIsNoVideo) {
  tapWidget("btn_freegifts");
  answer("btn_watch");
  advance(2);
  EXPECT_EQ(shown<QVNoVideoPopup>(), 1);
  // The notice lies on the offer, so closing the topmost card twice clears both, and the tap on
  // the next button can reach the map.
  for (int card = 0; card < 2; ++card) {
    advance(1);
    tap(centreOf(*topmost<GiftPopup>(scene()), "btn_close"));
    advance(0.6f);
  }
  tapWidget("btn_moregames");
  EXPECT_THAT(device->calls,
              ElementsAre("velunia1.0_map", "velunia1.0_freegifts", "more games", "velunia1.0_moregames"));
}

TEST_F(MapSceneTest, GoesHomeAgainAndAgainWithTheNewsOnlyOnce) {
  for (int visit = 0; visit < 2; ++visit) {
    tapWidget("btn_home");
    answer("btn_yes");
    advance(5);
    // Asserted rather than expected, because the next taps look up buttons that exist in this
    // scene alone.
    ASSERT_EQ(shown<HomeScene>(), 1);
    tapWidget("btn_play");
    advance(8);
    ASSERT_EQ(shown<MapScene>(), 1);
  }
  EXPECT_THAT(device->calls, Contains("news").Times(1));
  // A reward paid on both departures would give 20 + 2 * 150 = 320.
  EXPECT_EQ(heartsShown(), "170");
}

}  // namespace
