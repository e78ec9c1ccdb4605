/*
 * Starts the launcher in a test game, sends it to the background and back, and feeds it ad notices
 * through AdsManager. The results are read from the scene's children, the music now sounding and
 * the events a listener collects.
 */
#include "Classes/GameLauncher.h"

#include "Classes/QVAdsEvent.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/widgets/LoadingStack.h"
#include "engine/audio/Audio.h"
#include "services/AdsManager.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kTune = "sounds/start_page/default_bg.mp3";

using GameLauncherTest = GameTest;

TEST_F(GameLauncherTest, FitsTheScreenAndRunsTheHomeScene) {
  director().view().setFrameSize({1536, 2048});
  EXPECT_TRUE(GameLauncher().launch());
  step();

  EXPECT_NEAR(scene().contentSize().width, 720, 0.01);
  ASSERT_THAT(scene().children(), Not(IsEmpty()));
  EXPECT_NE(dynamic_cast<HomeScene*>(scene().children().front().get()), nullptr);
}

TEST_F(GameLauncherTest, HoldsTimeAndSoundInTheBackgroundAndComesBackUnderOneCover) {
  GameLauncher launcher;
  audio().playMusic(kTune, true);
  // Time stands still in the background, so the cover raised by the first return outlives the
  // second trip's 3 seconds. The stack therefore holds 0 covers on the first trip and 1 on the
  // second, and the second return adds none.
  for (int trips = 0; trips < 2; ++trips) {
    launcher.enterBackground();
    advance(3);
    EXPECT_EQ(sounds.music(), "");
    EXPECT_EQ(LoadingStack::getInstance()->getLoadingLayerSize(), trips);

    launcher.enterForeground();
    EXPECT_EQ(sounds.music(), kTune);
    EXPECT_EQ(scene().children().size(), 1u);
  }
  advance(2.3f);
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(GameLauncherTest, RelaysAdNoticesOtherThanBannersAndHoldsTheMusicWhileAnAdShows) {
  std::vector<QVAdsEvent> events;
  const Subscription listener = input().listen(CustomListener{
      "QV_ADS_EVENT", [&](const std::any& event) { events.push_back(std::any_cast<QVAdsEvent>(event)); }});
  GameLauncher::initAdsDelegate();
  audio().playMusic(kTune, true);
  AdsManager& ads = *AdsManager::getInstance();

  ads.onAdShown(InterstitialType::Banner);
  EXPECT_EQ(sounds.music(), kTune);
  ads.onAdShown(InterstitialType::RewardedVideo);
  EXPECT_EQ(sounds.music(), "");
  // The kind dismissed need not match the kind shown for the music to come back.
  ads.onAdDismissed(InterstitialType::CrossPromotion);
  EXPECT_EQ(sounds.music(), kTune);
  ads.onAdLoaded(InterstitialType::Rectangle);
  ads.onAdFailedToLoad("no fill", InterstitialType::Interstitial);

  // Five notices give four events, as the banner sends none. RewardedVideo and Rectangle arrive as
  // Interstitial, while CrossPromotion keeps its own type.
  EXPECT_THAT(events, ElementsAre(FieldsAre("interstitialDidShow", InterstitialType::Interstitial),
                                  FieldsAre("interstitialDidDismiss", InterstitialType::CrossPromotion),
                                  FieldsAre("interstitialDidLoad", InterstitialType::Interstitial),
                                  FieldsAre("interstitialDidFailToLoad", InterstitialType::Interstitial)));
}

}  // namespace
