// The desktop's more-games page: a card that says there are none yet. Any tap, or the back key, closes it.
#pragma once

#include "engine/scene/Layer.h"

class MoreGamesCard final : public engine::ColorLayer {
 public:
  static constexpr const char* kName = "more_games_card";

  // Over everything in the running scene, unless one is there already.
  static void show();

  bool init() override;
  void onExit() override;

 private:
  void close();

  Node* card_ = nullptr;
  engine::Subscription backKey_;
  bool closable_ = false;
};
