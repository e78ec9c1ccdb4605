// The first screen of the game.
#pragma once

#include "Classes/libs/CFLayer.h"

class HomeScene final : public CFLayer {
 public:
  static Ref<Scene> createScene() { return Scene::createWith(make<HomeScene>()); }
};
