// The scene that holds one level, and the ways from it back to the map.
#pragma once

#include "Classes/EngineApi.h"

namespace LevelScene {

// The index is clamped to the levels that exist. Empty if the level cannot be built.
Ref<Scene> createScene(int levelIndex);
int currentLevelIndex();

// Through the preloading scene.
void backToMapScene();
void backToNextLevel();

}  // namespace LevelScene
