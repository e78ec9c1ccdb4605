// The beauty popups that no level opens: the teeth, the mask, the ribbon, the differences and the microphone.
#include "Classes/levels/minigames/beauty/BrushToothLayer.h"
#include "Classes/levels/minigames/beauty/DecorateMaskLayer.h"
#include "Classes/levels/minigames/beauty/LipStickBoxLayer.h"
#include "Classes/levels/minigames/beauty/MakeUpFindLayer.h"
#include "Classes/levels/minigames/beauty/MicrophoneLayer.h"
#include "tests/Classes/levels/PopupPlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BeautyPopups = PopupPlayTest;

// ---- Teeth

TEST_F(BeautyPopups, AGermFallsOnceTheBrushHasTravelledMoreThanFortyInsideIt) {
  open<BrushToothLayer>();
  // Taking off the acting offset puts the brush's working point on the germ, not the point by
  // which the brush is held.
  const Vec2 onGerm = placeOf("residue_1") - tool(0).actingOffset();
  bring(0, onGerm - Vec2(10, 0));
  slide(onGerm + Vec2(10.5f, 0));
  cancel();
  closeAndReopen();
  ASSERT_EQ(popup->getTools().size(), 1u);

  bring(0, onGerm);
  // Only whole units of each slide count, and they survive closing the popup. The 20.5 before it
  // gives 20, ten twitches of 0.9 give 0 and the next 20.5 gives 20, which makes 40. The last
  // slide of 1.5 adds 1, and 41 is enough. With fractions counted, the germ would already have
  // fallen at 40.
  for (int twitch = 1; twitch <= 10; ++twitch) slide(onGerm + Vec2(0, twitch % 2 ? 0.9f : 0));
  slide(onGerm + Vec2(20.5f, 0));
  EXPECT_NE(bone("residue_1").displayNode(), nullptr) << "it has travelled 40";
  slide(onGerm + Vec2(19, 0));
  EXPECT_EQ(bone("residue_1").displayNode(), nullptr);
  EXPECT_EQ(sounds.timesPlayed("sounds/level1/tray_out.mp3"), 1);
  EXPECT_EQ(tool(0).getBoneRectCount(), 2);
}

TEST_F(BeautyPopups, TheBrushCanBeTakenByItsHeadAndRestsWhenItsTouchIsCancelled) {
  open<BrushToothLayer>();
  const Armature& dragged = *tool(0).getUseHolder().childNamed<Armature>("armature");
  press(::centreOf(tool(0)) + Vec2(-30, 180));
  EXPECT_TRUE(dragged.isPlaying());
  cancel();
  EXPECT_FALSE(dragged.isPlaying());
  EXPECT_EQ(movement(), "waits");
}

TEST_F(BeautyPopups, CleanTeethClosedByThePlayerAndByTheOpenerCloseOnce) {
  open<BrushToothLayer>();
  std::vector<bool> closings;
  popup->closedCallback = [&closings](bool completed) { closings.push_back(completed); };
  playUpTo("the end");
  tap(placeOf("btnClose"));
  EXPECT_FALSE(popup->isOpen());
  advance(0.3f);
  // The opener's call comes while the popup is still on its way out after the player's tap. It
  // must not lead to a second closing report.
  popup->disMiss();
  advance(2);
  EXPECT_THAT(closings, ElementsAre(true));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(popup->parent(), nullptr);
}

// ---- The mask

TEST_F(BeautyPopups, TheMaskOpensPlainWithOnlyItsPlacesOutlined) {
  // The mask is created directly here and not through open, so its armature files are loaded
  // first.
  for (const std::string& file : DecorateMaskLayer::kFiles) armatures().load(file);
  const Ref<DecorateMaskLayer> mask = DecorateMaskLayer::create();
  for (const char* place : {"secondary_diamond", "secondary_feather", "secondary_gem_1", "secondary_gem_2"}) {
    SCOPED_TRACE(place);
    const Bone& bone = *mask->getMainArmature()->bone(place);
    EXPECT_NE(bone.displayIndex(), 0) << "it already wears the ornament";
    EXPECT_NE(bone.displayNode(), nullptr) << "its place is not outlined";
  }
}

TEST_F(BeautyPopups, TwoGemsSetInQuickSuccessionCountAsOneOrnament) {
  // These are the tools' indices, so their order matters.
  enum { kDiamond, kFeather, kGem };
  open<DecorateMaskLayer>();
  for (const char* place : {"secondary_gem_2", "secondary_gem_1"}) {
    bring(kGem, placeOf(place));
    release(placeOf(place));
    EXPECT_NE(bone(place).displayNode(), nullptr);
  }
  // An ornament dropped on another one's place leaves that place empty.
  drop(kDiamond, placeOf("secondary_feather"));
  EXPECT_EQ(bone("secondary_feather").displayNode(), nullptr);
  drop(kFeather, placeOf("secondary_feather"));
  advance(1);
  EXPECT_FALSE(tool(kGem).isVisible());
  // The feather and both gems are set by now. Were each gem counted, that would make three
  // ornaments and end the game without the diamond.
  EXPECT_EQ(completions, 0);

  drop(kDiamond, placeOf("secondary_diamond"));
  advance(1);
  EXPECT_EQ(completions, 1);
}

// ---- The ribbon

constexpr const char* kRibbonSound = "sounds/0007/ribbon.mp3";

TEST_F(BeautyPopups, ThePresentTakesThreeSwipesATapOnTheBoxAndATapOnTheLipstickInThatOrder) {
  open<LipStickBoxLayer>();
  const Vec2 box = placeOf(LipStickBoxLayer::kBoxBone);
  for (int pull = 1; pull <= 3; ++pull) {
    tap(box);
    EXPECT_EQ(movement(), "string");
    // The first swipe sets the ribbon moving and the second is ignored, so the sound count grows
    // by one a round and not by two.
    drag(box, box + Vec2(100, 0));
    drag(box, box + Vec2(100, 0));  // while the ribbon still moves
    advance(2);
    EXPECT_EQ(sounds.timesPlayed(kRibbonSound), pull);
  }
  tap(box);
  advance(0.6f);
  // These two taps come 0.6 seconds after the box was tapped and are both ignored. The box sounds
  // once, and the lipstick has to be tapped again after the hint appears.
  tap(box);
  tap(placeOf(LipStickBoxLayer::kLipstickBone));
  advance(2);
  EXPECT_EQ(movement(), "hint_clickgift");
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/lipstickbox.mp3"), 1);

  tap(placeOf(LipStickBoxLayer::kLipstickBone));
  advance(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(BeautyPopups, TheRibbonHearsNoSwipeWhileItsPopupIsHiddenOrGone) {
  open<LipStickBoxLayer>();
  const auto swipe = [] { drag({200, 300}, {400, 300}); };
  swipe();
  tap(placeOf("btnClose"));  // the ribbon reaches its stop while the popup hides
  advance(2);
  swipe();
  EXPECT_EQ(sounds.timesPlayed(kRibbonSound), 1);

  popup->show();
  advance(1);
  swipe();
  advance(1);
  // Waiting for a swipe is asserted first, so that the silence after the removal comes from the
  // removal and not from a ribbon that is still moving.
  ASSERT_TRUE(popup->isWaitingForSwipe());
  popup->removeFromParent();
  swipe();
  EXPECT_EQ(sounds.timesPlayed(kRibbonSound), 2);
}

// ---- The differences

class Differences : public PopupPlayTest {
 protected:
  float percent() const { return popup->find<LoadingBar>("progress_bar")->percent(); }
  int opacityOf(const std::string& target) const { return bone(target).displayNode()->opacity(); }
  Vec2 hintButton() const { return centreOf(*popup, "btn_find"); }

  // Opened with the fixture, so each test of this class starts with the picture already on show.
  Ref<MakeUpFindLayer> game = open<MakeUpFindLayer>();
};

TEST_F(Differences, ATapFindsBothRingsOnceHoweverQuicklyItIsRepeated) {
  tap({320, 450});
  EXPECT_EQ(movement(), "DefaultHint");
  tap(placeOf("target_lower_3"));
  tap(placeOf("target_upper_3"));
  advance(2);
  EXPECT_EQ(movement(), "Default");
  EXPECT_EQ(opacityOf("target_upper_3"), kOpaque);
  // One of six differences is found, and 100 / 6 is cut down to 16.
  EXPECT_EQ(percent(), 16);
  EXPECT_EQ(sounds.timesPlayed("sounds/level2/correctObject.mp3"), 1);
  // One wrong tap is the stray one at the start. The other is the tap on the upper ring, whose
  // difference had just been found through the lower one.
  EXPECT_EQ(sounds.timesPlayed("sounds/level2/wrong_tap.mp3"), 2);

  playUpTo("the end");
  tap(placeOf("btnClose"));
  advance(2);
  EXPECT_EQ(percent(), 100);
  EXPECT_EQ(completions, 1);
  // Once all is found, the close button no longer closes the popup.
  EXPECT_TRUE(popup->isOpen());
}

TEST_F(Differences, APressOfTheHintFlashesOneHiddenDifferenceAndRestsForTenSeconds) {
  tap(placeOf("target_upper_1"));
  press(hintButton());
  advance(0.8f);
  release(hintButton());
  advance(0.3f);
  EXPECT_EQ(opacityOf("target_lower_2"), kOpaque);
  EXPECT_EQ(opacityOf("target_lower_3"), 0);

  advance(8);
  // Since the press 0.8 + 0.3 + 8 = 9.1 seconds have passed, so the hint still rests. After 0.5
  // and 1 more it is 10.6, and the next tap is answered.
  tap(hintButton());
  advance(0.5f);
  EXPECT_EQ(opacityOf("target_lower_1"), kOpaque);
  EXPECT_EQ(game->hiddenTargets().size(), 10u);
  EXPECT_EQ(percent(), 16);

  advance(1);
  tap(hintButton());
  // A hint takes its pair out of the hidden targets at once, from 10 to 8. Flashing is not
  // finding: after the first hint the list was back at 10 and the bar still at 16.
  EXPECT_EQ(game->hiddenTargets().size(), 8u);
}

TEST_F(Differences, ATapWhileThePictureShrinksAwayStillFindsButNoneOnceItHasGone) {
  tap(placeOf("btnClose"));
  advance(0.3f);
  ASSERT_TRUE(popup->isShowing());
  // At 0.3 seconds the picture is still shrinking and the tap finds its pair, which leaves 10 of
  // 12 targets hidden. At 1.8 seconds it has gone and the tap finds nothing.
  tap(placeOf("target_upper_1"));
  advance(1.5f);
  ASSERT_FALSE(popup->isShowing());
  tap(placeOf("target_upper_2"));
  advance(1.5f);
  EXPECT_EQ(opacityOf("target_upper_1"), kOpaque);
  EXPECT_EQ(opacityOf("target_upper_2"), 0);
  EXPECT_EQ(game->hiddenTargets().size(), 10u);
}

// ---- The microphone

class SoundCheck : public PopupPlayTest {
 protected:
  // The values are the display indices of the lamp bone, so the order matters.
  enum Lamp { kOnMark, kOffMark };

  int lamp() const { return bone("target_pos_1_display").displayIndex(); }

  // Members are initialised in the order of declaration. The popup must be opened first, since the
  // knob and the mark below are read from it.
  Ref<MicrophoneLayer> game = open<MicrophoneLayer>();
  const Sprite& knob = *game->getKnobs().front();
  const Vec2 mark = placeOf("target_pos_1");
};

TEST_F(SoundCheck, AKnobKeepsToItsTrackAndIsOnlySetWhenLetGoOnItsMark) {
  press(::centreOf(knob));
  slide(mark + Vec2(200, 11));
  slide(mark);
  EXPECT_EQ(lamp(), kOnMark);
  for (const auto& [beyond, end] : {std::pair(400.f, "target_pos_1_end"), {-250.f, "target_pos_1_begin"}}) {
    // The finger leaves the track by 90 sideways and runs past its end, and the knob stops at that
    // end.
    slide(mark + Vec2(90, beyond));
    EXPECT_LT(distance(::centreOf(knob), placeOf(end)), 0.01f);
  }
  slide(mark + Vec2(0, 13));
  release(mark + Vec2(0, 13));
  EXPECT_EQ(lamp(), kOffMark);
  // Let go 13 away from its mark, the knob is not set, so all 6 are still to do.
  EXPECT_EQ(game->getKnobs().size(), 6u);
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/soundsuccess.mp3"), 1);

  press(::centreOf(knob));
  slide(mark);
  // A cancelled touch sets the knob just as a release does. Once set it no longer follows a drag,
  // so the lamp stays on its mark.
  cancel();
  EXPECT_EQ(game->getKnobs().size(), 5u);
  drag(mark, mark - Vec2(0, 100));
  EXPECT_EQ(lamp(), kOnMark);
}

TEST_F(SoundCheck, TheNoiseEndsHoweverTheDragDoes) {
  const std::function<void()> endings[] = {
      [] { cancel(); },
      [this] { press(placeOf("btnClose"), 1), release(placeOf("btnClose"), 1); },
      [this] { popup->removeFromParent(); },
  };
  for (const auto& end : endings) {
    popup->show();
    advance(1);
    press(::centreOf(knob));
    slide(::centreOf(knob) + Vec2(0, 20));
    EXPECT_THAT(sounds.loopingEffects(), ElementsAre("sounds/0007/soundnoise.mp3"));
    EXPECT_TRUE(popup->getMainArmature()->isPlaying());
    end();
    EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
    // Closing by the button leaves the first finger down, so it is lifted here before the next
    // round presses again.
    release(mark);
  }
}

// ---- All three

// They end with a sparkle over the middle of their picture, which scales away with it.
template <class Popup>
class WonBeautyPopup : public PopupPlayTest {
 protected:
  // Looks at direct children only, so a burst placed on the popup instead of its picture is not
  // counted.
  static std::vector<int> burstLayers(const Node& parent) {
    std::vector<int> layers;
    for (const Ref<Node>& child : parent.children()) {
      if (dynamic_cast<const ParticleSystem*>(child.get())) layers.push_back(child->z());
    }
    return layers;
  }
};

using ThatNoLevelOpens = testing::Types<LipStickBoxLayer, MakeUpFindLayer, MicrophoneLayer>;
TYPED_TEST_SUITE(WonBeautyPopup, ThatNoLevelOpens);

TYPED_TEST(WonBeautyPopup, SparklesOnItsOwnPicture) {
  // The base class depends on the type parameter, so its members are reached through this, and
  // open needs the template keyword to be parsed as one.
  const Ref<TypeParam> game = this->template open<TypeParam>();
  std::vector<int> onPicture;
  // The bursts are noted at the moment of completion, since they may be over by the time playUpTo
  // returns.
  game->gameCompleteCallback = [&] { onPicture = this->burstLayers(*game->getMainArmature()); };
  this->playUpTo("the end");
  ASSERT_TRUE(game->isCompleted());
  EXPECT_THAT(onPicture, testing::Contains(30));
  EXPECT_EQ(this->sounds.timesPlayed("sounds/public/shiny.mp3"), 1);
}

}  // namespace
