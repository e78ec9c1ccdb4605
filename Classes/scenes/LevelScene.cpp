/*
 * Wraps a level layer in a scene and leads back to the map by two routes. One goes through a
 * loading scene that fetches the map's armatures first, the other replaces the level with a map
 * scene made on the spot.
 */
#include "Classes/scenes/LevelScene.h"

#include "Classes/GameTables.h"
#include "Classes/levels/BaseLevelLayer.h"
#include "Classes/scenes/AsyncLoadResourcesLayer.h"
#include "Classes/scenes/MapScene.h"
#include "engine/core/Director.h"

namespace LevelScene {
namespace {

constexpr float kLeaveFadeSeconds = 1;
constexpr float kMapFadeSeconds = 0.5f;

}  // namespace

Ref<Scene> createScene(int levelIndex) {
  return Scene::createWith(BaseLevelLayer::getLevelLayer(levelIndex));
}

int currentLevelIndex() {
  return BaseLevelLayer::getCurrentLevelIndex();
}

void backToMapScene() {
  // The function itself is passed, not its result, so no map is built before its resources are
  // loaded.
  const auto showMap = [] { director().replaceScene(&MapScene::createScene, kMapFadeSeconds); };
  director().replaceScene(AsyncLoadResourcesLayer::scene(LEVEL_RESOURCE_LISTS.map, showMap, false),
                          kLeaveFadeSeconds);
}

void backToNextLevel() {
  director().replaceScene(MapScene::createScene2NextLevel(), kLeaveFadeSeconds);
}

}  // namespace LevelScene
