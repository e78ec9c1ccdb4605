// The desktop form of each service. No ad is shown, analytics are log lines, every permission is granted,
// photos go to a folder, and there are no more games yet. Nothing opens a connection: the players are
// children.
#pragma once

#include "host/Directories.h"
#include "services/Device.h"

class DesktopDevice final : public Device {
 public:
  // Installs the services, and makes the settings' directory the engine's writable one.
  static void installFor(const PlayerDirectories& directories);

  explicit DesktopDevice(std::string album) : album_(std::move(album)) {}

  void sendScreenEvent(const std::string& screen) override;
  void sendEvent(const std::string& name, const std::string& value) override;
  void saveToAlbum(const engine::Image& image, const std::string& album, Answer saved) override;
  engine::Ref<engine::Node> createMoreGamesButton(std::function<void()> clicked) override;
  void showMoreGames() override;

 private:
  std::string album_;
};
