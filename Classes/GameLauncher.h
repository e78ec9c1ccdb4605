// The application object: it starts the game, and holds it while the player is elsewhere.
#pragma once

#include "engine/core/Application.h"

class GameLauncher final : public engine::Application {
 public:
  // Fits the design area into the frame that the host has given the director.
  static void adaptScreen();

  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;

  // Passes the advertising service's notices on as `QVAdsEvent`s.
  static void initAdsDelegate();

  // Music and effects alike. The player's volumes are not touched.
  static void pauseMusic();
  static void resumeMusic();
};
