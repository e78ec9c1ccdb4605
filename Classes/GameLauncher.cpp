/*
 * Sets up screen, frame rate and first scene, halts animation and sound while the game is in the
 * background, and turns the advertising service's callbacks into `QVAdsEvent`s. All four callbacks
 * go through `relayAdNotice`, which filters them and dispatches on the input.
 */
#include "Classes/GameLauncher.h"

#include "Classes/QVAdsEvent.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVUtility.h"
#include "Classes/utils/QVVisibleRect.h"
#include "Classes/widgets/LoadingLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "services/AdsManager.h"

namespace {

constexpr Size kDesignSize{640, 960};
constexpr float kFrameInterval = 1.f / 60;

void relayAdNotice(const char* name, InterstitialType kind, const Callback<void()>& first = {}) {
  // Leaves before `first` runs, so a banner never pauses or resumes the sound.
  if (kind == InterstitialType::Banner) return;
  // Comes before the dispatch, so the sound is already paused or resumed when listeners hear the
  // notice.
  first();
  QVAdsEvent event{name};
  // Other kinds keep the event's default: a notice about a `Rectangle` goes out as `Interstitial`.
  if (kind == InterstitialType::CrossPromotion) event.kind = kind;
  input().dispatch(QVAdsEvent::kEventName, event);
}

}  // namespace

void GameLauncher::adaptScreen() {
  AdapterScreen::getInstance()->setUpScreenAdapter(kDesignSize.width, kDesignSize.height);
  QVVisibleRect::setupVisibleRect(director().view().frameSize(), kDesignSize);
}

bool GameLauncher::launch() {
  QVUtility::seedFromClock();
  director().setFrameInterval(kFrameInterval);
  // Comes before the home scene is created, so that the scene is built with the design area
  // already fitted.
  adaptScreen();
  logDebug("HomeScene::createScene");
  director().replaceScene(HomeScene::createScene());
  initAdsDelegate();
  return true;
}

void GameLauncher::enterBackground() {
  director().stopAnimation();
  pauseMusic();
}

void GameLauncher::enterForeground() {
  director().startAnimation();
  resumeMusic();
  LoadingLayer::createAndShowInRunningScene(InterstitialType::Interstitial);
}

void GameLauncher::initAdsDelegate() {
  // The callbacks capture nothing, so they do not depend on the launcher staying alive.
  AdsManager& ads = *AdsManager::getInstance();
  ads.onAdFailedToLoad = [](const std::string&, InterstitialType kind) {
    relayAdNotice("interstitialDidFailToLoad", kind);
  };
  ads.onAdLoaded = [](InterstitialType kind) { relayAdNotice("interstitialDidLoad", kind); };
  ads.onAdShown = [](InterstitialType kind) { relayAdNotice("interstitialDidShow", kind, &pauseMusic); };
  ads.onAdDismissed = [](InterstitialType kind) {
    relayAdNotice("interstitialDidDismiss", kind, &resumeMusic);
  };
}

void GameLauncher::pauseMusic() {
  audio().pauseMusic();
  audio().pauseAllEffects();
}

void GameLauncher::resumeMusic() {
  audio().resumeAllEffects();
  audio().resumeMusic();
}
