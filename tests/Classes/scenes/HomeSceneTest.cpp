/*
 * Plays the home screen by taps, the back key and returns from the background, and judges it by
 * the sounds, the dialogs shown and the calls that reach the device. The constructor puts the
 * scene up, and most tests then wait for the intro, before which the screen ignores both play and
 * the back key.
 */
#include "tests/Classes/scenes/MenuTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class HomeSceneTest : public MenuTest {
 protected:
  HomeSceneTest() {
    director().replaceScene(HomeScene::createScene());
    step();
  }

  static void waitForIntro() { advance(1.5f); }
};

TEST_F(HomeSceneTest, PlayWaitsForTheIntroThenOpensTheDoorAndLeadsToTheMap) {
  advance(1.1f);
  tapWidget("btn_play");
  pressBackKey();
  EXPECT_EQ(sounds.timesPlayed("sounds/start_page/play.mp3"), 0);
  EXPECT_EQ(shown<QVPopups>(), 0);

  waitForIntro();
  tapWidget("btn_play");
  // The second tap must be lost: each sound and the map's call are expected once.
  tapWidget("btn_play");
  advance(8);
  EXPECT_THAT(sounds.effectPaths(), ElementsAre("sounds/voice/Voice_logo.mp3", "sounds/start_page/play.mp3",
                                                "sounds/0008/opendoor.mp3"));
  EXPECT_THAT(device->calls, ElementsAre("velunia1.0_home", "news", "velunia1.0_map"));
}

TEST_F(HomeSceneTest, TheBackKeyAsksOnceAndOnlyYesQuits) {
  waitForIntro();
  // "No" comes first, as it leaves the screen there to be asked again.
  for (const char* button : {"btn_no", "btn_yes"}) {
    EXPECT_FALSE(director().hasEnded());
    pressBackKey();
    pressBackKey();
    EXPECT_EQ(shown<QVPopups>(), 1);
    answer(button);
  }
  EXPECT_TRUE(director().hasEnded());
  EXPECT_THAT(device->calls, Contains("end").Times(1));
}

TEST_F(HomeSceneTest, ResetsOnlyOnYes) {
  DataHelper::getInstance()->setInt("totalhearts", 120);
  waitForIntro();
  for (const auto& [button, hearts] : {std::pair{"btn_no", 120}, {"btn_yes", 0}}) {
    tapWidget("btn_reset");
    answer(button);
    EXPECT_EQ(HeartBank::balance(), hearts);
  }
}

TEST_F(HomeSceneTest, TheDevicesMoreGamesButtonStandsInForOurs) {
  waitForIntro();
  tapWidget("btn_moregames");
  EXPECT_THAT(device->calls, Contains("more games").Times(1));
}

TEST_F(HomeSceneTest, ALoadingCoverHoldsTheBackKeyAndDoesNotFreeItUnderADialog) {
  waitForIntro();
  returnFromBackground();
  pressBackKey();
  EXPECT_EQ(shown<QVPopups>(), 0);

  // Long enough for the cover to go, after which the back key asks again.
  advance(2.3f);
  pressBackKey();
  // Now the cover comes over an open dialog. Its going must not let the key through to the screen
  // beneath, or a second dialog would appear.
  returnFromBackground();
  advance(2.3f);
  pressBackKey();
  EXPECT_EQ(shown<QVPopups>(), 1);
}

TEST_F(HomeSceneTest, AReturnFromTheBackgroundNeverStopsOrDoublesTheWayToTheMap) {
  // Moments spread over the way from the tap to the map.
  for (const float moment : {0.1f, 2.5f, 3.5f, 5.3f, 5.8f, 6.3f}) {
    SCOPED_TRACE(moment);
    director().replaceScene(HomeScene::createScene());
    waitForIntro();
    // Drops the calls made by the home scene itself, so that only the map's remains to be counted.
    device->calls.clear();
    tapWidget("btn_play");
    advance(moment);
    returnFromBackground();
    for (int frame = 0; frame < 300; ++frame) {
      pressBackKey();
      ASSERT_EQ(shown<QVPopups>(), 0);
    }
    EXPECT_THAT(device->calls, ElementsAre("velunia1.0_map"));
  }
}

}  // namespace
