/*
 * Passes each request for pages, news, a session's end or the album on to the device of that
 * moment.
 */
#include "services/PWLInternalLibManager.h"

#include "services/Device.h"

PWLInternalLibManager* PWLInternalLibManager::getInstance() {
  static PWLInternalLibManager instance;
  return &instance;
}

void PWLInternalLibManager::showMoreGames() {
  Device::current().showMoreGames();
}

void PWLInternalLibManager::doNewsBlast() {
  Device::current().showNews();
}

void PWLInternalLibManager::endSession() {
  Device::current().endSession();
}

void PWLInternalLibManager::saveToAlbum(const engine::Image& image, engine::Callback<void(bool)> done,
                                        const std::string& album) {
  // `done` is moved into the device's answer, so nothing stays here that could call it again.
  Device::current().saveToAlbum(image, album, std::move(done));
}
