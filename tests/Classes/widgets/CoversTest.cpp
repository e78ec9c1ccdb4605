/*
 * Tests how full-screen covers stack: which one may close, which one gets the touches and what
 * happens when covers vanish with their scene. Callbacks and loading events are written to one
 * list in the order they occur, so the tests compare whole sequences. Loading covers also close by
 * themselves after a little over two seconds, which is why many tests advance the clock around
 * that time.
 */
#include "Classes/widgets/BackStack.h"
#include "Classes/widgets/LoadingLayer.h"
#include "Classes/widgets/LoadingStack.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Covers : public GameTest {
 protected:
  Covers() {
    // Listens on the scene itself, beneath the covers, so the counter rises when a touch was not
    // swallowed above.
    scene().listen(TouchListener{.onBegan = [this](const Touch&) { return ++touchesBelow > 0; }});
  }

  template <class Cover>
  Cover* open(const Ref<Cover>& cover, const std::string& name, int z = 0) {
    // The name is captured by value, because the callback runs long after open() has returned.
    cover->setCloseCallback([this, name](CoverLayer*) { story.push_back(name + " closed"); });
    return show(cover, z).get();
  }

  LoadingLayer* openLoading(const std::string& name) {
    // Order 201 draws loading covers above the other covers of these tests.
    LoadingLayer* cover = open(LoadingLayer::create(InterstitialType::Interstitial), name, 201);
    cover->adNotShownCallback = [this, name](InterstitialType) { story.push_back(name + " had no ad"); };
    return cover;
  }

  // The caller keeps the returned subscription for as long as it wants to hear events. The event
  // must carry a std::string, as any_cast throws on another type.
  Subscription hearEvents() {
    return input().listen(CustomListener{"LOADING_LAYER_NAME", [this](const std::any& text) {
                                           story.push_back(std::any_cast<std::string>(text));
                                         }});
  }

  std::vector<std::string> story;
  int touchesBelow = 0;
};

TEST_F(Covers, OnlyTheTopmostClosesAndOnlyOnce) {
  CoverLayer* lower = open(CoverLayer::create(), "lower");
  CoverLayer* upper = open(CoverLayer::create(), "upper");
  // A close request from beneath another cover is dropped, not remembered: the lower one is still
  // open after the upper has gone and has to be asked again.
  lower->closeCoverLayer();
  upper->closeCoverLayer();
  upper->closeCoverLayer();
  step(5);
  EXPECT_THAT(story, ElementsAre("upper closed"));

  lower->closeCoverLayer();
  step();
  EXPECT_THAT(story, ElementsAre("upper closed", "lower closed"));
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Covers, EvenAClearOneSwallowsTouchesUnlessItIsHidden) {
  CoverLayer* cover = open(CoverLayer::create(kClear), "clear");
  tap({10, 10});
  EXPECT_EQ(touchesBelow, 0);
  // Hiding the cover is enough to let touches through; it need not be removed.
  cover->setVisible(false);
  tap({10, 10});
  EXPECT_EQ(touchesBelow, 1);
}

TEST_F(Covers, TheFirstDismissalClosesEveryLoadingCoverNewestFirst) {
  const Subscription events = hearEvents();
  openLoading("old");
  // One frame between the two makes the older cover run out of time first.
  step();
  openLoading("new");
  advance(2.1f);
  // Takes the list and empties it, so that the next check sees the dismissal alone.
  EXPECT_THAT(std::exchange(story, {}), ElementsAre("START_LOADING_ADS", "START_LOADING_ADS"));

  advance(0.1f);
  EXPECT_THAT(scene().children(), IsEmpty());
  // The old cover's timer triggers one dismissal for both. They close from the newest down, and
  // the one whose time ran out reports the missing ad.
  EXPECT_THAT(story, ElementsAre("DISMISS_ADS", "new closed", "old closed", "old had no ad"));
}

TEST_F(Covers, OneWhoseTimeIsUpUnderAnotherGetsOutOfTheWayAndClosesOnceThatHasGone) {
  for (const bool closesProperly : {true, false}) {
    SCOPED_TRACE(closesProperly);
    story.clear();
    openLoading("loading");
    CoverLayer* card = show(CoverLayer::create(), 200).get();  // newer, but drawn below
    bool cardIsTouched = false;
    card->listen(TouchListener{.onBegan = [&](const Touch&) { return cardIsTouched = true; }});
    // A hidden cover does not swallow touches, so the card's own listener shows whether the
    // loading cover drawn above still does.
    card->setVisible(false);
    advance(5);
    tap({10, 10});
    EXPECT_TRUE(cardIsTouched);
    // Its time is long up, but a newer card exists, so the loading cover has not closed yet.
    EXPECT_THAT(story, IsEmpty());

    // The waiting cover has to notice both ways of leaving: the regular close and a bare removal
    // from the parent.
    closesProperly ? card->closeCoverLayer() : card->removeFromParent();
    step(4);
    EXPECT_THAT(story, ElementsAre("loading closed", "loading had no ad"));
    EXPECT_THAT(scene().children(), IsEmpty());
  }
}

TEST_F(Covers, ThoseThatDieWithTheirSceneLeaveBothStacksWithoutCallingBack) {
  const Subscription events = hearEvents();
  CoverLayer* waiting = open(CoverLayer::create(), "waiting");
  openLoading("loading");
  // Leaves a close request pending when the scene goes, which must not fire later.
  waiting->closeWhenTopmost();
  director().replaceScene(Scene::create());
  // Longer than a loading cover lasts, so a timer that outlived the scene would show up in the
  // list.
  advance(3);

  EXPECT_THAT(story, ElementsAre("START_LOADING_ADS"));
  EXPECT_EQ(BackStack::getInstance()->getTopBackLayer(), nullptr);
  EXPECT_EQ(LoadingStack::getInstance()->getLoadingLayerSize(), 0);
}

TEST_F(Covers, AWatcherHearsOfTheFirstLoadingCoverAndOfTheLastHoweverItGoes) {
  std::vector<bool> heard;
  const Subscription watcher = LoadingStack::watch([&](bool loading) { heard.push_back(loading); });
  openLoading("a");
  // While the first loading cover remains, removing the second is no news for the watcher.
  openLoading("b")->removeFromParent();
  step(2);
  EXPECT_THAT(heard, ElementsAre(true));
  advance(3);

  openLoading("c");
  director().replaceScene(Scene::create());
  step(2);
  // The reports follow the change between none and some. The last false comes from a cover that
  // went with its scene instead of closing.
  EXPECT_THAT(heard, ElementsAre(true, false, true, false));
}

TEST_F(Covers, TheRunningSceneGetsOneLoadingCoverOfItsOwn) {
  // A loading cover inside some layer is not the scene's own, so it does not stop the first call;
  // the second call finds one and returns null.
  show(Layer::create())->addChild(LoadingLayer::create(InterstitialType::Interstitial));
  EXPECT_NE(LoadingLayer::createAndShowInRunningScene(InterstitialType::Interstitial), nullptr);
  EXPECT_EQ(LoadingLayer::createAndShowInRunningScene(InterstitialType::Interstitial), nullptr);
}

}  // namespace
