// The advertising service. The game only ever removes ads; a device that shows some reports through the
// notices.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "services/InterstitialType.h"

class AdsManager final {
 public:
  static AdsManager* getInstance();

  void removeAds(InterstitialType kind);

  engine::Callback<void(const std::string& message, InterstitialType)> onAdFailedToLoad;
  engine::Callback<void(InterstitialType)> onAdLoaded;
  engine::Callback<void(InterstitialType)> onAdShown;
  engine::Callback<void(InterstitialType)> onAdDismissed;
};
