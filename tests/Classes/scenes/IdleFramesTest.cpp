// A screen that waits for the child draws frame after frame, and makes nothing for them.
#include "Classes/levels/overlays/LevelTips.h"
#include "Classes/scenes/MapScene.h"
#include "tests/autoplay/PlayTest.h"
#include "tests/support/Allocations.h"

namespace {

constexpr float kSettlingSeconds = 5;  // for the opening moves and words
// Less than the eight seconds after which the shopper asks again, as a request speaks and so makes something.
constexpr int kWaitingFrames = 4 * 60;

class IdleFramesTest : public PlayTest {
 protected:
  static void stepAndDraw(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      step();
      director().draw();
    }
  }

  static size_t allocationsWhileWaiting() {
    stepAndDraw(static_cast<int>(kSettlingSeconds * 60));
    const size_t before = allocationsSoFar();
    stepAndDraw(kWaitingFrames);
    return allocationsSoFar() - before;
  }
};

TEST_F(IdleFramesTest, TheMapAllocatesNothingWhileItWaits) {
  for (const std::string& file : LEVEL_RESOURCE_LISTS.map) armatures().load(file);
  director().replaceScene(MapScene::createScene());
  EXPECT_EQ(allocationsWhileWaiting(), 0U);
}

TEST_F(IdleFramesTest, EveryLevelAllocatesNothingWhileItWaitsForItsFirstStep) {
  for (int number = 1; number <= kLevelCount; ++number) {
    SCOPED_TRACE(formatText("level %d", number));
    const Ref<LevelScript> level = enterLevel(number);
    ASSERT_TRUE(playUntil(*level, [&] { return !topmost<LevelTips>(*level); }));
    EXPECT_EQ(allocationsWhileWaiting(), 0U);
  }
}

}  // namespace
