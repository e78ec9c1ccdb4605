/*
 * Opens the nail colour picker over a scene and follows it from its rise to its removal. The
 * callbacks write to one list, so the order of closing, sinking and going can be checked, while
 * the point that comes with a chosen colour is kept apart. Time has to be advanced between steps,
 * because the panel and its row of bottles move into place by animation.
 */
#include "Classes/levels/pickers/NailSelectLayer.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class NailSelectLayerTest : public GameTest {
 protected:
  Ref<NailSelectLayer> openPicker() {
    const Ref<NailSelectLayer> made = NailSelectLayer::ShowInNode(scene(), 10);
    made->closeClickCallback = [this](NailSelectLayer::ClickType type) {
      heard.push_back("close " + std::to_string(type));
    };
    made->nailSelectedCallback = [this](int tag, Vec2 point) {
      heard.push_back("colour " + std::to_string(tag));
      reported = point;
    };
    made->dismissStartCallback = [this] { heard.emplace_back("sinks"); };
    made->dismissedCallback = [this] { heard.emplace_back("gone"); };
    return made;
  }

  std::vector<std::string> heard;
  Vec2 reported;
};

TEST_F(NailSelectLayerTest, RisesIntoPlaceAndReportsTheBottleThatWasTappedWithWhereItStands) {
  const Ref<NailSelectLayer> picker = openPicker();
  Node& panel = *picker->find("level_fingernail");
  // Read before time moves, while the panel still waits 500 below its resting place.
  const Vec2 home = panel.position() + Vec2{0, 500};
  EXPECT_EQ(panel.opacity(), 0);
  advance(0.35f);
  EXPECT_NEAR(panel.position().y, home.y, 0.01f);
  EXPECT_EQ(panel.opacity(), 255);
  advance(0.8f);  // the row has swept to its first bottle

  const Vec2 seventh = centreOf(*picker, "fg_btn7");
  EXPECT_GT(seventh.x, 640);
  // The seventh bottle starts beyond x = 640, so the row is pulled 400 to the left before the
  // bottle can be tapped.
  drag({560, seventh.y}, {160, seventh.y});
  advance(1);
  const Vec2 shown = centreOf(*picker, "fg_btn7");
  ASSERT_LT(shown.x, 600);
  tap(shown);
  EXPECT_THAT(heard, ElementsAre("colour 7"));
  EXPECT_EQ(reported, shown);
  EXPECT_TRUE(picker->parent());
}

TEST_F(NailSelectLayerTest, ReportsItsCloseOnceAndSinksAwayBeforeItGoes) {
  const Ref<NailSelectLayer> picker = openPicker();
  advance(1.2f);
  const Vec2 close = centreOf(*picker, "btn_fg_close");
  const Vec2 bottle = centreOf(*picker, "fg_btn1");
  tap(close);
  EXPECT_THAT(heard, ElementsAre("close 0", "sinks"));
  // While the panel sinks, neither a second close nor a bottle may be reported.
  tap(close);
  tap(bottle);
  // The removal falls between 0.2 and 0.3 seconds after the tap.
  advance(0.2f);
  EXPECT_THAT(heard, ElementsAre("close 0", "sinks"));
  EXPECT_TRUE(picker->parent());
  advance(0.1f);
  EXPECT_THAT(heard, ElementsAre("close 0", "sinks", "gone"));
  EXPECT_FALSE(picker->parent());
}

}  // namespace
