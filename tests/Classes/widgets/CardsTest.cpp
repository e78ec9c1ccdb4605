/*
 * Tests the popup cards from their drop into view to their removal, using touches on their named
 * buttons. A card lands, takes one press, gives its answer after a delay and then closes; the
 * recorded answers and the list of sounds show whether any stage ran twice. The last two tests add
 * a second layer on top and check which one leaves first.
 */
#include "Classes/utils/AdapterScreen.h"
#include "Classes/widgets/LoadingLayer.h"
#include "Classes/widgets/QVNoVideoPopup.h"
#include "Classes/widgets/QVPopups.h"
#include "Classes/widgets/QVWatchVideoPopup.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kOpenSound = "sounds/public/pop_up_open.mp3";
constexpr const char* kPressSound = "sounds/start_page/button.mp3";
constexpr const char* kCloseSound = "sounds/public/pop_up_close.mp3";

class Cards : public GameTest {
 protected:
  template <class Card>
  static Ref<Card> dropIn(const Ref<Card>& card) {
    // The card is given 0.8 seconds to come to rest, so that button positions read afterwards are
    // final.
    show(card);
    advance(0.8f);
    return card;
  }

  // Answers are collected rather than overwritten, so that a second one cannot go unnoticed.
  std::vector<PopupsButtonType> answers;
  QVPopups::ButtonCallback record = [this](QVPopups*, PopupsButtonType answer) { answers.push_back(answer); };
};

TEST_F(Cards, DropInOnceFromOutOfSightOvershootAndSettle) {
  // A tall screen shows about 1493 units of height (1260 * 640 / 540) instead of the design's 960,
  // so a card started just above the design area would be in view.
  useScreen({540, 1260});
  const auto dialog = show(QVPopups::createDialog(record));
  const Node& root = *dialog->children().front();
  EXPECT_GT(dialog->find("btn_yes")->toWorld({}).y, director().view().visibleSize().height);
  advance(0.5f);
  // Halfway through, the card has fallen 150 below its resting place, to which it then rises.
  EXPECT_NEAR(root.position().y, -150, 1);
  advance(0.3f);

  // Taking the card out and showing it again must not replay the drop or its sound.
  show(dialog->detach());
  advance(1);
  EXPECT_NEAR(root.position().y, 0, 0.01);
  EXPECT_THAT(sounds.effectPaths(), ElementsAre(kOpenSound));
}

TEST_F(Cards, EachMessageAnswersHalfASecondAfterTheReleaseAndCloses) {
  // The alerts share the button name btn_yes with the dialog but answer OK instead of YES.
  const struct {
    Ref<QVPopups> (*create)(QVPopups::ButtonCallback);
    const char* button;
    PopupsButtonType answer;
  } cases[] = {
      {QVPopups::createDialog, "btn_yes", PopupsButtonType::YES},
      {QVPopups::createDialog, "btn_no", PopupsButtonType::NO},
      {QVPopups::createAlert, "btn_yes", PopupsButtonType::OK},
      {QVPopups::createAlertStars, "btn_yes", PopupsButtonType::OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    answers.clear();
    tap(centreOf(*dropIn(c.create(record)), c.button));
    // The answer has to fall between 0.45 and 0.55 seconds after the release, and by then the card
    // is gone too.
    advance(0.45f);
    EXPECT_THAT(answers, IsEmpty());
    advance(0.1f);
    EXPECT_THAT(answers, ElementsAre(c.answer));
    EXPECT_THAT(scene().children(), IsEmpty());
  }
}

TEST_F(Cards, ADialogAnswersOnceHoweverManyFingersPressItsButtons) {
  const auto dialog = dropIn(QVPopups::createDialog(record));
  // Pressed on the button but released far away: this makes the press sound and gives no answer.
  drag(centreOf(*dialog, "btn_no"), {10, 10});
  press(centreOf(*dialog, "btn_no"), 1);
  tap(centreOf(*dialog, "btn_yes"));
  // The second finger was already down on btn_no when btn_yes was tapped. Its release comes too
  // late to count.
  release(centreOf(*dialog, "btn_no"), 1);
  tap(centreOf(*dialog, "btn_yes"));
  advance(2);

  EXPECT_THAT(answers, ElementsAre(PopupsButtonType::YES));
  // Three press sounds for the drag, the held finger and the first tap on btn_yes; the last tap is
  // ignored altogether.
  EXPECT_THAT(sounds.effectPaths(),
              ElementsAre(kOpenSound, kPressSound, kPressSound, kPressSound, kCloseSound));
}

TEST_F(Cards, OneThatLeavesUnderALoadingCoverClosesAfterIt) {
  const auto dialog = dropIn(QVPopups::createDialog(record));
  int closes = 0;
  dialog->setCloseCallback([&](CoverLayer*) { ++closes; });
  tap(centreOf(*dialog, "btn_no"));
  // The loading cover arrives after the tap but before the dialog has answered.
  LoadingLayer::createAndShowInRunningScene(InterstitialType::Interstitial);
  advance(2);
  // The answer does not wait for the cover, but the closing does, since a card that is not topmost
  // may not close.
  EXPECT_THAT(answers, ElementsAre(PopupsButtonType::NO));
  EXPECT_EQ(closes, 0);

  advance(0.3f);
  // Once the loading cover has gone the dialog closes without another touch.
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Cards, TheGiftOfferLeadsToOneNoticeAndIsDismissedOnce) {
  const auto offer = dropIn(QVWatchVideoPopup::create());
  int dismissals = 0;
  offer->dismissCallback = [&] { ++dismissals; };
  // Order 1 puts the notice above the offer, which stays open beneath it.
  offer->noVideoCallback = [] { show(QVNoVideoPopup::create(), 1); };
  for (int i = 0; i < 2; ++i) tap(centreOf(*offer, "btn_watch"));
  advance(3);
  // Guards the lookup of the topmost card below, and shows that two taps opened one notice.
  ASSERT_EQ(scene().children().size(), 2u);

  tap(centreOf(*scene().children().back(), "btn_close"));
  advance(0.6f);
  EXPECT_THAT(scene().children(), ElementsAre(offer));

  // Two taps and a direct dismiss() compete, and together they may report one dismissal.
  for (int i = 0; i < 2; ++i) tap(centreOf(*offer, "btn_close"));
  offer->dismiss();
  advance(0.6f);
  EXPECT_EQ(dismissals, 1);
  EXPECT_THAT(scene().children(), IsEmpty());
  EXPECT_THAT(sounds.effectPaths(),
              ElementsAre(kOpenSound, kPressSound, kOpenSound, kCloseSound, kCloseSound));
}

}  // namespace
