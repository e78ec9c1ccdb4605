// The cover that stands around a request for an ad. None is ever shown, so it closes by itself after 2.15 s,
// together with every other loading cover. `LoadingStack::watch` tells when any is up.
#pragma once

#include "Classes/widgets/CoverLayer.h"
#include "services/InterstitialType.h"

class LoadingLayer final : public CoverLayer {
 public:
  // The name of each cover, and of the custom event that carries one of the two texts as a `std::string`.
  static constexpr const char* kName = "LOADING_LAYER_NAME";
  static constexpr const char* kStarted = "START_LOADING_ADS";
  static constexpr const char* kDismissed = "DISMISS_ADS";

  static Ref<LoadingLayer> create(InterstitialType kind);
  // Empty when there is no running scene, or when that has a loading cover as a direct child.
  static Ref<LoadingLayer> createAndShowInRunningScene(InterstitialType kind);

  // The picture that covers the screen while something loads. Empty if it is missing.
  static Ref<Sprite> createPicture();

  ~LoadingLayer() override;

  using CoverLayer::init;
  bool init(InterstitialType kind);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // After `seconds`, closes every loading cover, newest first, and then calls `done`.
  void dimissLayer(float seconds, const Callback<void()>& done);

  Callback<void(InterstitialType)> adNotShownCallback;

 private:
  void showSpinner();
  void requestAd();
  void dismissAll(const Callback<void()>& done);

  Ref<Sprite> loadingSprite;
  InterstitialType adKind = InterstitialType::Interstitial;
};
