/*
 * Passes the removal of ads on to the current device.
 */
#include "services/AdsManager.h"

#include "services/Device.h"

AdsManager* AdsManager::getInstance() {
  static AdsManager instance;
  return &instance;
}

void AdsManager::removeAds(InterstitialType kind) {
  Device::current().removeAds(kind);
}
