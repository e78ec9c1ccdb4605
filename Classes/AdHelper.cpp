/*
 * Removes ads by kind through `AdsManager`; `removeAllAds` covers banners and rectangles, not
 * interstitials.
 */
#include "Classes/AdHelper.h"

#include "services/AdsManager.h"

void AdHelper::removeAds() {
  AdsManager::getInstance()->removeAds(InterstitialType::Banner);
}

void AdHelper::removeRectAds() {
  AdsManager::getInstance()->removeAds(InterstitialType::Rectangle);
}

void AdHelper::removeAllAds() {
  removeAds();
  removeRectAds();
}
