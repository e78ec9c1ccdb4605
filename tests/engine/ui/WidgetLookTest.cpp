/*
 * Renders widgets with plain coloured squares as pictures and reads single pixels to see which
 * picture shows, how large it is and how it is tinted. show() puts a widget at kCentre, and at()
 * looks a given distance to the right of that point. An unstretched square reaches from -50 to 50,
 * so a look at 48 tests its edge and one at 100 lies well outside. Where a test shows two widgets
 * in one place, the later one covers the earlier.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/PixelTest.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{300, 300};

class WidgetLook : public PixelTest {
 protected:
  // 100 points square.
  static Ref<SpriteFrame> square(Color color) {
    // A point is two pixels, hence 200 pixels a side.
    return spriteOf({200, 200, Pixels(200 * 200, color)})->frame();
  }

  template <class T>
  static Ref<T> show(Node& parent = scene()) {
    // The parent keeps the widget alive, so a caller may drop the result.
    const Ref<T> widget = T::create();
    widget->setPicture(square(kRed));
    widget->setPosition(kCentre);
    parent.addChild(widget);
    return widget;
  }

  Color at(float dx) { return seenAt(kCentre + Vec2{dx, 0}); }
};

TEST_F(WidgetLook, AButtonWithOnePictureSinksAndDarkensUntilItIsLetGo) {
  show<Button>();
  press(kCentre);
  // Black at 48 means the pressed picture has shrunk below 96 percent of its size; the centre is
  // still red but darker.
  EXPECT_THAT(at(48), LooksLike(kBlack));
  EXPECT_THAT(at(0).r, testing::AllOf(testing::Gt(200), testing::Lt(240)));
  release(kCentre);
  // The button takes a moment to come back to full size after the release.
  advance(0.2f);
  EXPECT_THAT(at(48), LooksLike(kRed));
}

TEST_F(WidgetLook, EachStateShowsItsOwnPicture) {
  const Ref<Button> button = show<Button>();
  button->setPressedPicture(square(kGreen));
  button->setDisabledPicture(square(kBlue));
  press(kCentre);
  EXPECT_GT(at(0).g, 200);
  release(kCentre);
  advance(0.2f);
  button->setEnabled(false);
  EXPECT_THAT(at(0), LooksLike(kBlue));

  const Ref<CheckBox> box = show<CheckBox>();
  box->setSelectedPicture(square(kGreen));
  EXPECT_THAT(at(0), LooksLike(kRed));
  box->setSelected(true);
  EXPECT_THAT(at(0), LooksLike(kGreen));
}

TEST_F(WidgetLook, ASizeStretchesAnImageButIsOnlyTheTouchBoxOfAButton) {
  const Ref<Button> button = show<Button>();
  button->setContentSize({300, 100});
  // The touch box reaches 150 to each side while the picture still ends at 50, so 100 is black and
  // yet a hit.
  EXPECT_THAT(at(100), LooksLike(kBlack));
  EXPECT_TRUE(button->isHit(kCentre + Vec2{100, 0}));
  show<ImageView>()->setContentSize({300, 100});
  EXPECT_THAT(at(100), LooksLike(kRed));
}

TEST_F(WidgetLook, ALoadingBarFillsFromTheLeft) {
  const Ref<LoadingBar> bar = show<LoadingBar>();
  bar->setPercent(30);
  // Thirty percent of 100 points fills from -50 to -20, and the two looks straddle that edge. A
  // negative percentage counts as empty.
  EXPECT_THAT(at(-22), LooksLike(kRed));
  EXPECT_THAT(at(-18), LooksLike(kBlack));
  bar->setPercent(-5);
  EXPECT_THAT(at(-48), LooksLike(kBlack));
}

TEST_F(WidgetLook, AScrollViewClipsAndFadesItsItemsAndNothingElse) {
  const Ref<ScrollView> view = ScrollView::create();
  // The view ends at x 300, through the middle of the image: -10 is inside and half faded, 10 is
  // clipped. The blue patch, drawn after the view, shows that neither effect leaks out.
  view->setContentSize({kCentre.x, 600});
  view->setOpacity(128);
  scene().addChild(view);
  show<ImageView>(view->content());
  scene().addChild(patch({{400, 250}, {100, 100}}, kBlue));
  EXPECT_THAT(at(-10), LooksLike(Color{128, 0, 0}));
  EXPECT_THAT(at(10), LooksLike(kBlack));
  EXPECT_THAT(at(150), LooksLike(kBlue));
}

}  // namespace
}  // namespace engine
