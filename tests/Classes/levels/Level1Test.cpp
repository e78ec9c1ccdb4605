/*
 * Plays the shopping level with simulated touches and checks its shelf buttons, its products, the
 * trolley's sound and the hearts it pays. The automatic player brings the level to a chosen
 * product; from there a test makes its own gestures and reads the level, the armatures and the
 * recorded sounds. The fixture enters a new level for each test before the body runs.
 */
#include "Classes/levels/Level1.h"

#include "Classes/levels/HeartBank.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/files/Files.h"
#include "tests/autoplay/PlayTest.h"

using testing::IsEmpty;

namespace {

class Level1Test : public PlayTest {
 protected:
  // Until Ivy asks for the next product, and it is in sight.
  void shopUntil(int bought) {
    // The condition looks at the player's next gesture, so play stops before that gesture is made:
    // shopUntil(0) ends at "bring product 1", and shopUntil(7) leaves the eighth still to bring.
    ASSERT_TRUE(playUntil(*level, [&] {
      const Move next = playLevel(*level);
      return next && next->name == formatText("bring product %d", bought + 1);
    }));
  }

  Armature& shopper() const { return *armatureShowing(*level, "shopping_cart_basket_1"); }
  Vec2 basket() const { return ::centreOf(*shopper().bone("shopping_cart_basket_1")); }
  Vec2 wantedProduct() const { return playLevel(*level).value().events.front().at; }
  // Steps inwards, so that the point stays on the screen: from x 100 to 260, from x 480 to 320.
  Vec2 otherProduct() const { return wantedProduct() + Vec2{wantedProduct().x < 320 ? 160.f : -160.f, 0}; }

  void walk() {
    // An empty move means that the right button cannot be tapped, and then the left one is taken.
    const Move right = tapButton("", *level, "btn_right");
    perform(right ? right : tapButton("", *level, "btn_left"));
  }

  Ref<Level1> level = enterLevel<Level1>(1);
};

TEST_F(Level1Test, AShelfButtonPulsesExactlyWhileTheWishedForProductIsOutOfSight) {
  const auto pulses = [&](const char* name) {
    return level->getUIChildByName(name)->hasAction(QVActionManager::kPulseTag);
  };
  int walks = 0;
  ASSERT_TRUE(playUntil(*level, [&] {
    const Move next = playLevel(*level);
    if (!next) return false;
    const bool walkNext = next->name.starts_with("walk to product");
    EXPECT_EQ(pulses("btn_left") || pulses("btn_right"), walkNext) << next->name;
    walks += walkNext;
    return level->getFinishCount() == 8;
  }));
  // Without a single walk, the comparison above would have held only for buttons at rest.
  EXPECT_GT(walks, 0);
}

TEST_F(Level1Test, RefusesAWrongProduct) {
  shopUntil(0);
  drag(otherProduct(), basket());
  EXPECT_EQ(shopper().movementName(), "choice_wrong");
  EXPECT_EQ(sounds.timesPlayed("sounds/voice/i_dont_need_that.mp3"), 1);
  EXPECT_EQ(level->getFinishCount(), 0);
}

TEST_F(Level1Test, ACancelledTouchCountsAsARelease) {
  shopUntil(0);
  press(otherProduct());
  cancel();
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/getinbox.mp3"), 1);
  drag(wantedProduct(), basket());
  EXPECT_EQ(level->getFinishCount(), 1);
}

TEST_F(Level1Test, TheTrolleyFallsSilentWhenAProductCutsTheWalkShort) {
  shopUntil(0);
  // Finger 5 keeps hold of the product while walk() taps the button with another finger.
  press(wantedProduct(), 5);
  walk();
  ASSERT_THAT(sounds.loopingEffects(), testing::SizeIs(1));
  slide(basket(), 5);
  step();
  EXPECT_EQ(level->getFinishCount(), 1);
  EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
}

TEST_F(Level1Test, EndsThoughAShelfButtonIsTappedAfterTheLastProduct) {
  shopUntil(7);
  drag(wantedProduct(), basket());
  walk();
  advance(7);
  EXPECT_TRUE(level->isFinished());
}

TEST_F(Level1Test, GoingHomeAfterFiveProductsBanksFortyHeartsThatTheMapPaysOnce) {
  shopUntil(5);
  perform(tapButton("", *level, "btn_home"));
  level = nullptr;
  advance(6);
  ASSERT_TRUE(topmost<MapScene>(scene()));
  EXPECT_EQ(HeartBank::pendingReward(), 40);

  const Move takeHearts = tapButton("", scene(), "btn_heart_1");
  perform(takeHearts);
  advance(3);
  // A newly built map must not offer the same hearts again.
  director().replaceScene(MapScene::createScene());
  step();
  EXPECT_FALSE(tapButton("", scene(), "btn_heart_1"));
  EXPECT_EQ(HeartBank::balance(), 40);
  EXPECT_THAT(files::read(files::writableDirectory() + "QVUserDefault.xml").value(),
              testing::HasSubstr("<totalhearts>40</totalhearts>"));
}

}  // namespace
