/*
 * Opens the more-games page through the current device; the animation and the parameters are
 * dropped here.
 */
#include "services/PWLMoreGameManager.h"

#include "services/Device.h"

PWLMoreGameManager* PWLMoreGameManager::getInstance() {
  static PWLMoreGameManager instance;
  return &instance;
}

void PWLMoreGameManager::show(MoreGameAnimationType, const std::map<std::string, std::string>*) {
  Device::current().showMoreGames();
}
