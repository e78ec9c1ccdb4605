/*
 * Drives scroll views with simulated touches and simulated time, then checks the offset, the
 * phases a button inside hears and the touches that get through to a listener behind. Offsets are
 * zero or negative: 0 shows the bottom left of the content, and view size minus content size shows
 * the top right. The fixture starts at the top of its list, and scrolled() measures from there.
 * Time passes in advance(), so flings, springs and timed scrolls need it before their end can be
 * checked.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PlainScrollView.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// The item's place in the list, (100, 1950), appears at 100 + 1950 - 1600 = 450 in the scene.
constexpr Vec2 kOnItem{200, 450};
constexpr Vec2 kBesideItem{120, 200};
// View height less list height: 400 - 2000.
constexpr float kAtTop = -1600;

// A view of 200 by 400 at (100, 100) onto a list 2000 high, with a button at its top.
class ScrollViewTest : public EngineTest {
 protected:
  ScrollViewTest() {
    view->setPosition({100, 100});
    view->setContentSize({200, 400});
    // The width of 0 is deliberate: content smaller than the view is widened to fill it, here to
    // 200.
    view->setInnerSize({0, 2000});
    item->setContentSize({100, 100});
    item->setPosition({100, 1950});
    item->onTouch = [this](Widget&, TouchPhase phase) {
      // Moves are left out because their number depends on how many steps a drag takes.
      if (phase != Moved) phases.push_back(phase);
    };
    view->content().addChild(item);
    scene().addChild(view);
    scene().listen(TouchListener{.onBegan = [this](const Touch&) { return ++touchesBehind > 0; }});
  }

  float scrolled() const { return view->offset().y - kAtTop; }

  Ref<ScrollView> view = ScrollView::create();
  Ref<Button> item = Button::create();
  std::vector<TouchPhase> phases;
  int touchesBehind = 0;
};

TEST_F(ScrollViewTest, TheContentFillsTheViewAndKeepsItsTopWhenResized) {
  EXPECT_EQ(view->innerSize(), (Size{200, 2000}));
  EXPECT_EQ(view->offset(), (Vec2{0, kAtTop}));
  // The top stays in place at 400 - 750 = -350. A height of 50 is then raised to the view's 400,
  // which leaves nothing to scroll.
  view->setInnerSize({200, 750});
  EXPECT_EQ(view->offset().y, -350);
  view->setInnerSize({200, 50});
  EXPECT_EQ(view->innerSize().height, 400);
  EXPECT_EQ(view->offset().y, 0);
  EXPECT_THAT(itemsOf(*view), ElementsAre(item));
}

TEST_F(ScrollViewTest, AWobblyTapClicksAnItemButAScrollCancelsIt) {
  drag(kOnItem, kOnItem + Vec2{30, 10});
  EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Began, Ended));
  EXPECT_EQ(scrolled(), 0);

  view->setInertia(false);
  // The offset must follow the full 40 points, including the part of the drag that told it from a
  // tap. Without inertia the second that follows adds nothing.
  drag(kOnItem, kOnItem + Vec2{0, 40}, 2);
  EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
  advance(1);
  EXPECT_EQ(view->offset(), (Vec2{0, kAtTop + 40}));
}

TEST_F(ScrollViewTest, SwallowsTouchesInsideAndClipsThoseOutside) {
  tap(kBesideItem);
  EXPECT_EQ(touchesBehind, 0);

  // The item now spans 480 to 580 while the view ends at 500, so a tap at 540 is on the item but
  // outside the view.
  view->setOffset({0, kAtTop + 80});
  tap({200, 540});  // on the part of the item that has left the view
  EXPECT_THAT(phases, testing::IsEmpty());
  EXPECT_EQ(touchesBehind, 1);

  view->setTouchEnabled(false);
  drag(kBesideItem, kBesideItem + Vec2{0, 200});
  EXPECT_EQ(scrolled(), 80);
  EXPECT_EQ(touchesBehind, 2);
}

TEST_F(ScrollViewTest, AFlingCoastsOnButAFingerThatRestedDoesNot) {
  drag(kBesideItem, kBesideItem + Vec2{0, 200});
  advance(3);
  EXPECT_GT(scrolled(), 400);
  EXPECT_FALSE(view->isScrolling());

  view->jumpTo(ScrollEnd::Top);
  press(kBesideItem);
  slide(kBesideItem + Vec2{0, 200});
  // The finger rests for half a second before it lifts, so the speed of the slide must be
  // forgotten and only its 200 points remain.
  advance(0.5f);
  release(kBesideItem + Vec2{0, 200});
  advance(3);
  EXPECT_NEAR(scrolled(), 200, 1);
}

TEST_F(ScrollViewTest, GoesBeyondItsEndOnlyWithBounceAndSpringsBackHoweverTheTouchEnds) {
  drag(kOnItem, kOnItem - Vec2{0, 300});
  EXPECT_EQ(scrolled(), 0);

  view->setBounce(true);
  // The third ending takes the view out of the scene in mid-touch and puts it back, so no release
  // ever reaches it.
  const std::function<void()> endings[] = {[] { release({}); }, [] { cancel(); },
                                           [this] { scene().addChild(view->detach()); }};
  for (const auto& ending : endings) {
    press(kOnItem);
    // The pull is resisted: 300 points of finger travel may move the content only 50 to 150 beyond
    // its end.
    for (float pull = 10; pull <= 300; pull += 10) slide(kOnItem - Vec2{0, pull});
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    ending();
    advance(2);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_FALSE(view->isScrolling());
  }
}

TEST_F(ScrollViewTest, ATimedScrollArrivesOnTimeAndAllocatesNothing) {
  int rests = 0;
  view->onScroll = [&](ScrollView&, ScrollEvent event) { rests += event == ScrollEvent::CameToRest; };
  view->setInnerSize({1200, 400});
  // The range is 1200 - 200 = 1000, so 60 percent is -600, and at an even pace half the time gives
  // -300.
  view->scrollToPercentHorizontal(60, 2);
  advance(1);
  director().draw();
  EXPECT_NEAR(view->offset().x, -300, 1);

  // Counting starts after the first second and its draw, so only the rest of the scroll and one
  // more draw are held to zero allocations.
  const size_t before = allocationsSoFar();
  advance(1);
  director().draw();
  EXPECT_EQ(allocationsSoFar(), before);
  EXPECT_EQ(view->offset().x, -600);
  EXPECT_EQ(rests, 1);

  view->scrollTo(ScrollEnd::Left, 1, kScrollSlowingDown);
  advance(0.5f);
  EXPECT_GT(view->offset().x, -200);
  // The jump must also stop the running scroll, which would otherwise carry on to the left end at
  // 0.
  view->jumpTo(ScrollEnd::Right);
  advance(1);
  EXPECT_EQ(view->offset().x, -1000);
}

TEST_F(ScrollViewTest, ThePlainViewMovesItsOwnersContainerAndTellsItsDelegate) {
  struct Follower final : ScrollViewDelegate {
    void scrollViewDidScroll(PlainScrollView& view) override { seen.push_back(view.offset()); }
    std::vector<Vec2> seen;
  } follower;
  const Ref<Layer> container = Layer::create();
  const Ref<PlainScrollView> plain = PlainScrollView::create({300, 300}, container);
  plain->setDelegate(&follower);
  plain->setInertia(false);
  scene().addChild(plain);
  // The container has the scene's size, 640 by 960, hence 300 - 640 and 300 - 960.
  EXPECT_EQ(plain->minOffset(), (Vec2{-340, -660}));

  drag({250, 250}, {200, 150}, 1);
  // Both axes are held in range, -999 to -340 and 50 to 0, and the delegate hears the corrected
  // offset.
  plain->setOffset({-999, 50});
  EXPECT_THAT(follower.seen, ElementsAre(Vec2{-50, -100}, Vec2{-340, 0}));
  EXPECT_EQ(container->position(), (Vec2{-340, 0}));
}

}  // namespace
}  // namespace engine
