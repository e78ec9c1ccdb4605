// The map from which the player picks a level.
#pragma once

#include "Classes/libs/studio_extends/StudioLayer.h"

class MapScene final : public StudioLayer {
 public:
  static Ref<Scene> createScene() { return Scene::createWith(make<MapScene>()); }
  static Ref<Scene> createScene2NextLevel() { return createScene(); }
};
