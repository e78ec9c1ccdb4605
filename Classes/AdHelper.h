// The game's only door to the advertising service. The players are children: no ad is ever requested.
#pragma once

#include "Classes/utils/SingleTon.h"
#include "services/InterstitialType.h"

class AdHelper final : public SingleTon<AdHelper> {
 public:
  void requestAds() {}
  void requestRectAds() {}
  // Whether an ad is being shown.
  bool requestInterstitialAds(InterstitialType /*kind*/) { return false; }

  void setAdsVisibility(bool /*visible*/) {}
  void setRectAdsVisibility(bool /*visible*/) {}
  void pauseBannerAds() {}
  void resumeBannerAds() {}

  void removeAds();
  void removeRectAds();
  void removeAllAds();
};
