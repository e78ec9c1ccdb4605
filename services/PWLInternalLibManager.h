// The system functions of the device: the photo album, the more-games page, news and the end of a session.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Image.h"

class PWLInternalLibManager {
 public:
  virtual ~PWLInternalLibManager() = default;

  static PWLInternalLibManager* getInstance();

  void showMoreGames();
  void doNewsBlast();
  void endSession();

  // Calls `done` exactly once and on the main thread, perhaps before it returns.
  void saveToAlbum(const engine::Image& image, engine::Callback<void(bool success)> done,
                   const std::string& album);
};
