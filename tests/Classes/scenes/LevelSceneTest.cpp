/*
 * Builds level scenes from indices inside and outside the valid range and checks which level comes
 * out.
 */
#include "Classes/scenes/LevelScene.h"

#include "Classes/GameTables.h"
#include "Classes/levels/CustomLevelLayer.h"
#include "engine/armature/ArmatureLibrary.h"
#include "tests/support/GameTest.h"

namespace {

using LevelSceneTest = GameTest;

TEST_F(LevelSceneTest, BuildsTheLevelOfAnIndexClampedToThoseThatExist) {
  // Indices run from 0 to 7, so -2 becomes 0 and 11 becomes 7.
  for (const auto& [asked, index] : {std::pair{-2, 0}, {3, 3}, {11, 7}}) {
    SCOPED_TRACE(asked);
    for (const std::string& file : LEVEL_RESOURCE_LISTS.levels[index]) armatures().load(file);
    takeProblems();  // whether every listed file is there is not the factory's business
    const Ref<Scene> built = LevelScene::createScene(asked);
    ASSERT_TRUE(built);
    // The cast to a reference throws if the scene's first child is no level layer.
    EXPECT_EQ(dynamic_cast<CustomLevelLayer&>(*built->children().at(0)).getLevelNumber(), index + 1);
    EXPECT_EQ(LevelScene::currentLevelIndex(), index);
  }
}

}  // namespace
