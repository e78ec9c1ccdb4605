// What the game asks of the device that it runs on. The host, or a test, installs its own; the service
// classes beside this one forward to it. As it stands it is a device that offers nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "services/InterstitialType.h"

class Device {
 public:
  virtual ~Device() = default;

  static Device& current();
  // Null puts the device that offers nothing back.
  static void install(std::shared_ptr<Device> device);

  virtual void removeAds(InterstitialType /*kind*/) {}

  virtual void sendScreenEvent(const std::string& /*screen*/) {}
  virtual void sendEvent(const std::string& /*name*/, const std::string& /*value*/) {}

  virtual void showNews() {}
  virtual void endSession() {}

  // Answers are given exactly once and on the main thread, perhaps before the call returns.
  using Answer = std::function<void(bool yes)>;
  virtual void requestPermissions(long /*permissions*/, Answer granted) { granted(true); }
  virtual void saveToAlbum(const engine::Image& /*image*/, const std::string& /*album*/, Answer saved) {
    saved(false);
  }

  // A button centred on its position, or null where the device has none.
  virtual engine::Ref<engine::Node> createMoreGamesButton(std::function<void()> /*clicked*/) {
    return nullptr;
  }
  virtual void showMoreGames() {}
};
