// A notice of the advertising service, as the payload of the custom event `kEventName`.
#pragma once

#include <string>

#include "services/InterstitialType.h"

struct QVAdsEvent {
  static constexpr const char* kEventName = "QV_ADS_EVENT";

  std::string name;
  InterstitialType kind = InterstitialType::Interstitial;
};
