/*
 * Runs the loading scene with lists of armature files and records, each time it reports, which of
 * three known files are loaded. Every report adds one entry to `loadedWhenDone`, so the entries
 * also count the reports.
 */
#include "Classes/scenes/AsyncLoadResourcesLayer.h"

#include "engine/armature/ArmatureLibrary.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kBox = "levels/public/box_heart.ExportJson";
constexpr const char* kCommon = "levels/public/common.ExportJson";
constexpr const char* kClap = "levels/public/GirlClap.ExportJson";

class PreloadingScene : public GameTest {
 protected:
  void preload(std::vector<std::string> files, float fadeSeconds = 0) {
    director().replaceScene(AsyncLoadResourcesLayer::scene(
                                std::move(files), [this] { finish(); }, true),
                            fadeSeconds);
  }

  void finish() {
    loadedWhenDone.emplace_back();
    // Asks in a fixed order, so an entry follows this list and not the order in which files were
    // requested.
    for (const char* file : {kBox, kCommon, kClap}) {
      if (armatures().isLoaded(file)) loadedWhenDone.back().emplace_back(file);
    }
  }

  std::vector<std::vector<std::string>> loadedWhenDone;
};

TEST_F(PreloadingScene, HoldsOnlyTheNewListWhenItReportsOnce) {
  preload({kBox, kCommon}, 1);
  // Still within the one-second fade, during which no report may come.
  advance(0.9f);
  EXPECT_THAT(loadedWhenDone, IsEmpty());
  advance(0.5f);
  // Shares kBox with the list before; kCommon is no longer wanted and must be gone by the report.
  preload({kClap, kBox});
  advance(0.5f);
  EXPECT_THAT(loadedWhenDone, ElementsAre(ElementsAre(kBox, kCommon), ElementsAre(kBox, kClap)));
}

TEST_F(PreloadingScene, AlsoFinishesAnEmptyListAndOneWithAMissingFile) {
  preload({});
  step(2);
  preload({kBox, "missing.ExportJson"});
  advance(0.5f);
  EXPECT_THAT(loadedWhenDone, ElementsAre(IsEmpty(), ElementsAre(kBox)));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("missing.ExportJson")));
}

TEST_F(PreloadingScene, ReportsNothingOnceItHasBeenReplaced) {
  preload({kBox});
  step();
  director().replaceScene(Scene::create());
  advance(0.5f);
  // The file did get loaded, so the silence is due to the scene's replacement.
  EXPECT_TRUE(armatures().isLoaded(kBox));
  EXPECT_THAT(loadedWhenDone, IsEmpty());
}

}  // namespace
