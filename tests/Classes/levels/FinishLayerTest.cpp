/*
 * Takes the card that ends a level through its life: created for a success or a failure, given its
 * stars, brought in by playEnterAnim() and sent away by one of its buttons. The tests move the
 * clock by hand and look at the card between two animations. Buttons are reported through noter(),
 * which appends to a shared list, so a button reported twice would show as an extra entry.
 */
#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/overlays/FinishLayer.h"
#include "engine/ui/TextWidget.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class FinishLayerTest : public GameTest {
 protected:
  FinishLayer::ButtonCallback noter() {
    return [this](Widget& button, FinishLayerButton which) {
      heard.push_back(button.name() + " " + std::to_string(static_cast<int>(which)));
    };
  }

  // A star counts once it is visible and has almost reached full size, so one that is still
  // growing is left out, as is one the card does not have.
  static int starsShown(FinishLayer& card) {
    int shown = 0;
    for (int number = 1; number <= 3; ++number) {
      const Node* star = card.find(formatText("icon_successstar%d", number));
      if (star && star->isVisible() && star->scale().x > 0.99f) ++shown;
    }
    return shown;
  }

  std::vector<std::string> heard;
};

TEST_F(FinishLayerTest, PopsAtMostThreeStarsOneAfterAnotherOnceItHasComeIn) {
  for (const auto& [asked, shown] : {std::pair{5, 3}, {2, 2}, {0, 0}}) {
    SCOPED_TRACE(asked);
    const Ref<FinishLayer> card = show(FinishLayer::success("Level 3", noter()));
    ASSERT_TRUE(card);
    card->setStars(asked);
    advance(1);
    EXPECT_EQ(starsShown(*card), 0);  // it waits for its owner
    card->playEnterAnim();
    // The second call must change nothing: the three cards play the opening sound 3 times in all,
    // not 6.
    card->playEnterAnim();
    advance(0.55f + 0.8f);
    EXPECT_EQ(starsShown(*card), std::min(shown, 1));
    advance(1.6f);
    EXPECT_EQ(starsShown(*card), shown);
    card->closeWhenTopmost();
  }
  EXPECT_EQ(sounds.timesPlayed(kPopUpOpenSound), 3);
}

TEST_F(FinishLayerTest, ReportsTheReleasedButtonOnceWhenItHasShrunkAway) {
  const struct {
    decltype(&FinishLayer::success) create;
    std::string button;
  } cases[] = {{FinishLayer::success, "btn_next"},
               {FinishLayer::success, "btn_replay"},
               {FinishLayer::failure, "btn_map"}};
  for (const auto& [create, button] : cases) {
    SCOPED_TRACE(button);
    const Ref<FinishLayer> card = show(create("Level 3", noter()));
    ASSERT_TRUE(card);
    card->playEnterAnim();
    advance(1);
    const Vec2 place = centreOf(*card, button);
    tap(place);
    tap(place);
    // The second tap lands while the card is shrinking and must not be reported. The card is still
    // there 0.45 s after the taps and gone by 0.55 s.
    advance(0.45f);
    EXPECT_TRUE(card->parent());
    advance(0.1f);
    EXPECT_FALSE(card->parent());
  }
  // The numbers are the enum values: replay is 0, next is 1 and map is 2.
  EXPECT_THAT(heard, ElementsAre("btn_next 1", "btn_replay 0", "btn_map 2"));
  EXPECT_EQ(sounds.timesPlayed(kPopUpCloseSound), 3);
}

TEST_F(FinishLayerTest, ALostLevelShowsNoStarAndOffersNoNextLevel) {
  const Ref<FinishLayer> card = show(FinishLayer::failure("Level 3", noter()));
  ASSERT_TRUE(card);
  card->setStars(3);
  card->playEnterAnim();
  advance(3);
  EXPECT_EQ(card->getStars(), 0);
  EXPECT_FALSE(card->find("btn_next"));
  EXPECT_EQ(card->find<TextWidget>("label_level")->text(), "Level 3");
}

}  // namespace
