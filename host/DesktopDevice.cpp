/*
 * Answers the game's service calls on the spot: analytics go to the debug log, photos to a local
 * folder, and the button and card for more games are made here.
 */
#include "host/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "host/Album.h"
#include "host/MoreGamesCard.h"

using namespace engine;

void DesktopDevice::installFor(const PlayerDirectories& directories) {
  // A directory that cannot be made is only logged; the services are installed all the same.
  makeWritable(directories.settings);
  files::setWritableDirectory(directories.settings);
  install(std::make_shared<DesktopDevice>(directories.album));
}

void DesktopDevice::sendScreenEvent(const std::string& screen) {
  logDebug("analytics: screen %s", screen.c_str());
}

void DesktopDevice::sendEvent(const std::string& name, const std::string& value) {
  logDebug("analytics: event %s \"%s\"", name.c_str(), value.c_str());
}

void DesktopDevice::saveToAlbum(const Image& image, const std::string& /*album*/, Answer saved) {
  // The answer is given before this call returns. The album is the folder chosen at installation,
  // whatever name was asked for.
  saved(savePhoto(image, album_));
}

Ref<Node> DesktopDevice::createMoreGamesButton(std::function<void()> clicked) {
  const Ref<Button> button = Button::create("host/more_games_button.png");
  if (!button) return nullptr;
  button->onTouch = [clicked = std::move(clicked)](Widget&, TouchPhase phase) {
    // Only a release on the button counts as a click; a finger that slides off ends as Cancelled.
    if (phase == TouchPhase::Ended) clicked();
  };
  return button;
}

void DesktopDevice::showMoreGames() {
  MoreGamesCard::show();
}
