/*
 * Plays the beauty level and checks its skin treatment, its make-up choices, and the popups for
 * the mascara and the present. Level6Test stops the automatic player before a named gesture and
 * then tries wrong, early or doubled touches as well as the right ones. Tests keep a reference to
 * a popup when it may leave the scene while they still look at it. Level6LookTest repeats the
 * rinsing on an offscreen backend, to judge the colours on the face and not just the opacity.
 */
#include "Classes/levels/Level6.h"

#include "Classes/levels/HeartBank.h"
#include "Classes/levels/minigames/beauty/MakeMasacaLayer.h"
#include "Classes/levels/minigames/beauty/ScissorLipStickBoxLayer.h"
#include "Classes/levels/overlays/ClippingHandleLayer.h"
#include "engine/render/GlesBackend.h"
#include "tests/autoplay/PlayTest.h"

namespace {

class Level6Test : public PlayTest {
 protected:
  // Until the player's next gesture is that one, and everything has come to rest.
  void playUpTo(const std::string& gesture) {
    ASSERT_TRUE(playUntil(*level, [&] {
      const Move next = playLevel(*level);
      return next && next->name.starts_with(gesture);
    })) << gesture;
    // The gesture may already be possible while things are still moving, and positions read too
    // early would miss.
    advance(2);
  }

  SpaTool& tool(int index) const { return *level->getLevelTools().at(index); }
  Bone& bone(const std::string& name) const { return *level->getModelArmature()->bone(name); }
  ClippingHandleLayer* magnifier() const { return topmost<ClippingHandleLayer>(*level); }
  // The zoom scales the armature's parent, and a face at rest is back at exactly 1.
  bool faceIsZoomed() const { return level->getModelArmature()->parent()->scale().x != 1; }
  bool boardIsIn() const { return isOnScreen(::centreOf(*level->getToolBoard())); }

  // Whether a tap gets as far as a listener behind everything else.
  static bool tapGetsThrough(Vec2 at) {
    bool heard = false;
    // The subscription lasts until the function returns, so the listener cannot swallow later
    // touches.
    const Subscription last =
        input().listen(TouchListener{.onBegan = [&](const Touch&) { return heard = true; }}, 9);
    tap(at);
    return heard;
  }

  Ref<Level6> level = enterLevel<Level6>(6);
};

TEST_F(Level6Test, OnlyTwoFingersThatComeCloserSqueezeAPimple) {
  playUpTo("squeeze");
  const Vec2 pimple = ::centreOf(bone("pimple_1"));
  EXPECT_LT(distance(magnifier()->getArmature()->toWorld({}), pimple), 6);

  Gesture three = pinch("", pimple, 100, 20);
  // Adds a third finger to a pinch that has two, and this must spoil it although the other two
  // come closer.
  three.addStroke({pimple, pimple + Vec2{0, 5}, pimple + Vec2{0, 10}, pimple + Vec2{0, 15}}, 0, 2);
  // One finger, three fingers, two moving apart, and two that come 100 points closer but end 160
  // apart. None may remove a pimple, so the glove keeps its three targets.
  for (const Gesture& idle : {dragThrough("", {pimple, pimple + Vec2{0, 60}}), three,
                              pinch("", pimple, 100, 200), pinch("", pimple, 260, 160)}) {
    perform(idle);
    ASSERT_EQ(tool(0).getBoneRectCount(), 3);
  }

  perform(pinch("", pimple, 200, 20));
  EXPECT_EQ(bone("pimple_1").displayNode(), nullptr);
  EXPECT_EQ(sounds.timesPlayed("sounds/public/pimple.mp3"), 1);
  advance(2);
  // The magnifier leaves and the face returns to its normal size without a further touch.
  EXPECT_FALSE(magnifier() || faceIsZoomed());
}

TEST_F(Level6Test, ClosingTheMagnifierLeavesThePimpleForAnotherTry) {
  playUpTo("squeeze");
  perform(tapOn("", magnifier()->getArmature()->bone("BtnClose")));
  advance(2);
  EXPECT_FALSE(magnifier() || faceIsZoomed());
  EXPECT_NE(bone("pimple_1").displayNode(), nullptr);

  perform(carryTool(tool(0), "pimple_1"));
  advance(1);
  EXPECT_NE(magnifier(), nullptr);
}

TEST_F(Level6Test, TheGloveStartsNoSecondZoomFromTheSlidingBoard) {
  playUpTo("carry glove");
  for (const char* pimple : {"pimple_1", "pimple_2"}) {
    // No time passes between the two drags, so the second one meets the board as it starts to
    // slide away.
    drag(::centreOf(tool(0)), tool(0).getBoneRect(pimple).centre(), 1);
  }
  advance(1);
  EXPECT_EQ(allShown<ClippingHandleLayer>(*level).size(), 1U);
}

TEST_F(Level6Test, TheMaskTakes128MovesToPutOnAndAsManyToRinseOff) {
  playUpTo("rub mask");
  for (const SpaTool* rubber : {&tool(1), level->getSprinkler()}) {
    const Vec2 face = ::centreOf(bone("mask"));
    press(gripOn(*rubber).value());
    slide(face);
    // The finger swings between 10 points right of the centre and the centre itself: 10, 0, 10,
    // and so on. The tool leaves the hand by itself when the work is done, which ends the loop.
    // The bound of 200 only keeps a failing test from running for ever.
    int moves = 0;
    while (rubber->isDragged() && moves < 200) slide(face + Vec2{++moves % 2 * 10.f, 0});
    EXPECT_EQ(moves, 128);
    release(face);
    advance(1);
  }
  EXPECT_EQ(bone("mask").opacity(), 0);
  EXPECT_EQ(bone("freckle").displayIndex(), 1);
  EXPECT_EQ(level->getFinishCount(), 2);
}

TEST_F(Level6Test, AChoiceCountsWhenItsChooserClosesAndLeavingThenBanksIt) {
  playUpTo("choose blusher");
  ChooseItemLayer& chooser = *level->getChoosers().front();
  // The player has opened the chooser already. Closing it with nothing chosen must leave the count
  // at 2.
  perform(tapOn("", chooser.getCloseButton()));
  advance(1);
  EXPECT_EQ(level->getFinishCount(), 2);

  perform(tapTool(tool(2)));
  advance(2);
  for (const int choice : {2, 1}) {
    perform(tapOn("", chooser.getItems().at(choice - 1)));
    EXPECT_EQ(bone("blusher").displayIndex(), choice);
  }
  perform(tapOn("", chooser.getCloseButton()));
  // No time passes after the close, so the choice must have counted at the closing tap itself to
  // be in the reward.
  perform(tapButton("", *level, "btn_home"));
  EXPECT_EQ(HeartBank::pendingReward(), 300);
}

TEST_F(Level6Test, AMascaraPartSnapsInOnlyNearerThan40PointsToItsOwnPlace) {
  playUpTo("carry masacar_1");
  const MakeMasacaLayer& popup = *topmost<MakeMasacaLayer>(*level);
  const Armature& mascara = *popup.getMainArmature();
  const SpaTool& part = *popup.getTools().front();
  const Vec2 place = mascara.bone("masacar_1")->toWorld({});

  // One miss is 41 points off, just outside the limit. The other is right on a place that belongs
  // to a different part, so being near some place is not enough.
  for (const Vec2 miss : {place + Vec2{41, 0}, mascara.bone("masacar_4")->toWorld({})}) {
    drag(gripOn(part).value(), miss);
    EXPECT_EQ(mascara.movementName(), "wrong");
    advance(1);
  }
  // 39 points off is inside the limit, and the part is taken.
  drag(gripOn(part).value(), place + Vec2{39, 0});
  EXPECT_EQ(mascara.bone("masacar_1")->displayIndex(), 1);
  EXPECT_FALSE(part.isVisible());
}

TEST_F(Level6Test, TheAwaitedSwipeTakesEveryTouchButNoneWhileHiddenOrAfterTheLevel) {
  playUpTo("twist the wand");
  // The reference keeps the popup alive after its scene has been replaced, so it can still be
  // asked about the swipe.
  const Ref<MakeMasacaLayer> popup = refTo(topmost<MakeMasacaLayer>(*level));
  perform(tapOn("", popup->getCloseBone()));
  advance(1.5f);
  EXPECT_TRUE(popup->isOpen()) << "the close bone waits for the swipe";
  popup->hide();
  advance(1.5f);
  EXPECT_TRUE(tapGetsThrough({400, 400}));
  drag({300, 400}, {500, 400});
  // Neither touch reached the hidden popup, so its swipe is still owed when it opens again.
  EXPECT_TRUE(popup->isWaitingForSwipe());

  perform(tapTool(tool(3)));
  advance(1);
  ASSERT_TRUE(popup->isOpen());
  director().replaceScene(Scene::create());
  step();
  EXPECT_TRUE(tapGetsThrough({400, 400}));
  EXPECT_FALSE(popup->isWaitingForSwipe());  // the recognizer ended with its popup
}

TEST_F(Level6Test, AMascaraThatIsFinishedOutOfSightLeavesTheBoardInReach) {
  playUpTo("twist the wand");
  const Ref<MakeMasacaLayer> popup = refTo(topmost<MakeMasacaLayer>(*level));
  perform(playLevel(*level));
  perform(tapOn("", popup->getCloseBone()));
  // The twist goes on after the popup has closed. Stepping by single frames catches the moment of
  // completion, so that the next tap comes right after it.
  for (int frame = 0; frame < 300 && !popup->isCompleted(); ++frame) step();
  perform(tapTool(tool(3)));
  advance(0.6f);
  EXPECT_TRUE(boardIsIn());

  advance(1.5f);
  // With the mascara complete, the same tool opens the chooser and no longer the popup.
  perform(tapTool(tool(3)));
  EXPECT_TRUE(level->getChoosers().at(1)->isOpen());
}

TEST_F(Level6Test, ThePresentOpensOnlyOnceItsLacesAreCutAndMayBeClosedAtOnce) {
  playUpTo("carry scissor to lace_4");
  const Ref<ScissorLipStickBoxLayer> popup = refTo(topmost<ScissorLipStickBoxLayer>(*level));
  const Armature& present = *popup->getMainArmature();
  perform(tapOn("", present.bone("box")));
  // Laces are still uncut, so the tap must not start the opening movement.
  EXPECT_EQ(present.movementName(), "box_appear");

  ASSERT_TRUE(playUntil(*level, [&] { return popup->isCompleted(); }));
  perform(tapOn("", popup->getCloseBone()));
  // Closed without waiting. The two seconds that follow show that the present was opened only
  // once.
  EXPECT_FALSE(popup->isOpen());
  advance(2);
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/boxopen.mp3"), 1);
  perform(tapTool(tool(4)));
  EXPECT_TRUE(level->getChoosers().at(2)->isOpen());
}

TEST_F(Level6Test, ATapThatClosesThePresentAlsoOpensTheBoxUnderTheCloseButton) {
  playUpTo("open the present");
  const Ref<ScissorLipStickBoxLayer> popup = refTo(topmost<ScissorLipStickBoxLayer>(*level));
  const Armature& present = *popup->getMainArmature();
  Bone& close = *popup->getCloseBone();
  const Vec2 onBox = ::centreOf(*present.bone("box"));
  // Bone positions are in the armature's own space, so both centres are converted before their
  // difference is added. The close button then lies right over the box.
  close.setPosition(close.position() + present.toLocal(onBox) - present.toLocal(::centreOf(close)));
  tap(onBox);

  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(present.movementName(), "box_open");
}

// ---- What the player sees

// Real pixels from before the level is built, so that its pictures are on the screen's back end.
struct OffscreenScreen {
  GlesBackend* backend = GlesBackend::installOffscreen(640, 960);
};

// Base classes are built in the order in which they are listed, so the backend is installed before
// Level6Test enters its level. With the two swapped, the level would be built without it.
class Level6LookTest : private OffscreenScreen, public Level6Test {
 protected:
  ~Level6LookTest() override {
    // Done by hand and in this order, because the level and the director must let go of their
    // pictures before the backend is taken away.
    level = nullptr;
    director().shutDown();
    setRenderBackend({});
  }

  void SetUp() override {
    ASSERT_TRUE(backend);
    Level6Test::SetUp();
  }

  // How much greener than red the screen is about that point: cream is green, and her skin is rosy.
  int greenOverRedAt(Vec2 world) const {
    director().draw();
    const Image frame = backend->readFrame();
    const Rect area = director().view().frameInWorld();
    int sum = 0;
    for (const Vec2 offset : {Vec2{-4, -4}, Vec2{4, -4}, Vec2{0, 0}, Vec2{-4, 4}, Vec2{4, 4}}) {
      // The offsets spread over 8 by 8 points, and the mean evens out single pixels: differences
      // of 10, 10, 0, 10 and 10 give 8. The vertical axis is turned over, since frame rows count
      // from the top.
      const Vec2 point = world + offset;
      const Color seen = frame.at(static_cast<int>((point.x - area.left()) / area.size.width * frame.width),
                                  static_cast<int>((area.top() - point.y) / area.size.height * frame.height));
      sum += seen.g - seen.r;
    }
    return sum / 5;
  }

  // Rinses while the mask is more opaque than that, or to the end, and lets go.
  void rinse(int downTo = 0) {
    SpaTool& sprinkler = *level->getSprinkler();
    const Vec2 face = ::centreOf(bone("mask"));
    press(gripOn(sprinkler).value());
    slide(face);
    // Ends at the wanted opacity, when the sprinkler leaves the hand by itself, or after 200 moves
    // at the latest.
    for (int moves = 0; sprinkler.isDragged() && bone("mask").opacity() > downTo && moves < 200;) {
      slide(face + Vec2{++moves % 2 * 10.f, 0});
    }
    release(face);
    advance(1);
  }
};

TEST_F(Level6LookTest, TheLastOfTheMaskShowsPlainlyUntilItIsRinsedOff) {
  constexpr Vec2 kOnHerLeftCheek{254, 410};  // where a dab of cream is drawn
  constexpr int kThreeMovesLeft = 5;
  playUpTo("rub sprinkler");
  rinse(kThreeMovesLeft);
  // The rinsing has to stop at exactly 5, or the colour below would be that of a thicker or
  // thinner mask.
  ASSERT_EQ(bone("mask").opacity(), kThreeMovesLeft);
  EXPECT_GT(greenOverRedAt(kOnHerLeftCheek), 8);

  rinse();
  ASSERT_EQ(bone("mask").opacity(), 0);
  // The change of sign tells cream from skin: more than 8 towards green before, more than 8
  // towards red now.
  EXPECT_LT(greenOverRedAt(kOnHerLeftCheek), -8);
}

}  // namespace
