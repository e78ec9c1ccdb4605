// The oven's glass and wires, and their siblings: the wire panel, the wire box and the lamp.
#include "tests/autoplay/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Opens a popup by its class name through PopupPlayer and lets the automatic player make the
// ordinary gestures, so that a test spells out only the unusual ones. Completions and closings are
// counted apart, because a popup can complete without closing and close without being complete.
class OvenPopupsTest : public PlayTest {
 protected:
  void open(const std::string& className) {
    const PopupOpening& opening = PopupPlayer::all().at(className)->opening;
    // The level counts from one, so level 4 reads entry 3 of the list; zero means that the opening
    // names its own files.
    open(className, opening.level ? LEVEL_RESOURCE_LISTS.levels.at(opening.level - 1) : opening.files);
  }

  void open(const std::string& className, const std::vector<std::string>& files) {
    for (const std::string& file : files) armatures().load(file);
    popup = PopupPlayer::all().at(className)->create([this] { ++completions; });
    popup->closedCallback = [this](bool completed) { closings.push_back(completed); };
    // The callbacks are set before the popup is shown, and the wait after it lets the opening
    // finish before touches are sent.
    popup->showInNode(scene(), 0);
    advance(0.6f);
  }

  // Each gesture gets the time to take effect.
  void play(int gestures) {
    for (int made = 0; made < gestures; ++made) {
      perform(playPopup(*popup));
      advance(1.5f);
    }
  }

  Bone& bone(const std::string& name) const { return *popup->getMainArmature()->bone(name); }
  Vec2 at(const std::string& boneName) const { return ::centreOf(bone(boneName)); }
  void trace(const std::string& from, const std::string& to) const { drag(at(from), at(to)); }
  // Joined wires are counted by their success sound, so a wire that was joined twice would show as
  // 2.
  int wiresJoined() const { return sounds.timesPlayed("sounds/0007/linesuccess.mp3"); }

  Ref<PopupFrame> popup;
  int completions = 0;
  std::vector<bool> closings;
};

// ---- The glass

TEST_F(OvenPopupsTest, AShardFitsOnlyItsOwnPlaceAndTheGlueComesAfterTheFourth) {
  open("FixGlassesLayer");
  advance(2.5f);
  // The first shard is dropped on the second place, which must play "missed" and leave the display
  // of target_2 at index 0.
  drag(gripOn(*popup->getTools().front()).value(), at("target_2"));
  EXPECT_EQ(popup->getMainArmature()->movementName(), "missed");
  EXPECT_EQ(bone("target_2").displayIndex(), 0);
  advance(1);

  play(3);
  EXPECT_NE(popup->getTools().back()->name(), "glue");
  play(1);
  EXPECT_EQ(popup->getTools().back()->name(), "glue");
  EXPECT_EQ(bone("glass_crack").displayIndex(), 1);
}

TEST_F(OvenPopupsTest, GlueStaysBetweenRubsAndDriesWhileThePopupIsHidden) {
  open("FixGlassesLayer");
  advance(2.5f);
  play(4);
  const SpaTool& glue = *popup->getTools().back();
  // The count goes on from 7 to 6 on the second rub, which shows that the first spot was not given
  // back when the finger was lifted.
  for (const int spotsLeft : {7, 6}) {
    perform(rubWithTool(glue, 14, "glass_gum_6"));
    advance(0.5f);
    EXPECT_EQ(glue.getBoneRectCount(), spotsLeft);
  }

  // With the two rubs above these make seven; the eighth follows without a wait, so that the popup
  // is closed while the glue is still drying. Completion then comes between one and two seconds
  // after the close.
  play(5);
  perform(playPopup(*popup));
  tap(at("btnClose"));
  advance(1);
  EXPECT_EQ(completions, 0);
  advance(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(bone("glass_gum_7").displayNode()->opacity(), 0);
}

// ---- The wires

TEST_F(OvenPopupsTest, AnOvenWireJoinsFromEitherEndButOnlyToItsPartnerAndOnlyOnce) {
  open("FixOvenWireLayer");
  // A red end on a blue one joins nothing. The next two lines trace the red wire from both ends,
  // and only the first of them may count.
  trace("wire_red_target", "wire_blue_target_s");
  EXPECT_EQ(wiresJoined(), 0);
  trace("wire_red_target_s", "wire_red_target");
  trace("wire_red_target", "wire_red_target_s");
  advance(1);
  EXPECT_EQ(wiresJoined(), 1);
  EXPECT_EQ(bone("wire_red").displayNode()->opacity(), kOpaque);
  EXPECT_EQ(armatureShowing(*popup, "hand"), nullptr);
}

TEST_F(OvenPopupsTest, TheSparksEndWithTheirFingerHoweverItEnds) {
  open("FixOvenWireLayer");
  // Removing the popup has to come last, because the other endings still need it on the scene.
  const std::function<void()> endings[] = {
      [] { cancel(); },
      [&] {
        press(at("btnClose"), 1);
        release(at("btnClose"), 1);
        // Closing leaves finger 0 down, so it is lifted here before the popup is shown for the
        // next round.
        release({});
        popup->show();
        advance(1);
      },
      [&] { popup->removeFromParent(); },
  };
  for (const auto& end : endings) {
    press(at("wire_red_target"));
    // A second finger that comes and goes on another wire must not stop the sparks of the first.
    press(at("wire_blue_target"), 2);
    release(at("wire_blue_target"), 2);
    EXPECT_THAT(sounds.loopingEffects(), ElementsAre("sounds/0007/electric.mp3"));
    end();
    EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
  }
}

TEST_F(OvenPopupsTest, OvenWiresJoinedInHasteCloseOnceAndReportOnce) {
  open("FixOvenWireLayer");
  for (const std::string colour : {"red", "blue", "green", "yellow"}) {
    trace("wire_" + colour + "_target", "wire_" + colour + "_target_s");
  }
  advance(0.8f);
  ASSERT_TRUE(popup->isCompleted());
  // A completed popup ignores its close button, so nothing is reported until disMiss() takes it
  // away.
  tap(at("btnClose"));
  advance(1);
  EXPECT_THAT(closings, IsEmpty());

  popup->disMiss();
  advance(1);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(closings, ElementsAre(true));
}

TEST_F(OvenPopupsTest, ThePanelIsTracedFromItsPlugsAndLightsALampForEachPair) {
  open("FixWireLayer");
  // Neither a trace that starts at the "_s" end nor one to the other red wire's end may join.
  trace("wire_red_target_1_s", "wire_red_target_1");
  trace("wire_red_target_1", "wire_red_target_2_s");
  EXPECT_EQ(wiresJoined(), 0);

  trace("wire_red_target_1", "wire_red_target_1_s");
  // Traced again on purpose: if the repeat counted as the second red wire, light_red would already
  // be back at 0.
  trace("wire_red_target_1", "wire_red_target_1_s");
  EXPECT_EQ(bone("light_red").displayIndex(), 1);
  trace("wire_red_target_2", "wire_red_target_2_s");
  EXPECT_EQ(bone("light_red").displayIndex(), 0);
  EXPECT_EQ(bone("light_blue").displayIndex(), 1);

  // Four wires are left of the six, after the two that were traced by hand.
  play(4);
  tap(at("btnClose"));
  advance(1);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(closings, IsEmpty());
}

// ---- The wire box and the lamp

TEST_F(OvenPopupsTest, ThePanelAndTheWireBoxWorkOnTheOvenLevelsFiles) {
  for (const auto& [className, firstLook, gestures] :
       {std::tuple{"FixWireLayer", "WirePanel", 6}, {"WireBoxLayer", "Default", 9}}) {
    SCOPED_TRACE(className);
    // Entry 3 is the fourth level's list, used in place of the files that the popup's own opening
    // would name.
    open(className, LEVEL_RESOURCE_LISTS.levels.at(3));
    EXPECT_EQ(popup->getMainArmature()->movementName(), firstLook);
    play(gestures);
    EXPECT_EQ(completions, 1);
    popup->disMiss();
    advance(1);
    // Both popups share the counter, so it starts from zero for the second.
    completions = 0;
  }
}

TEST_F(OvenPopupsTest, TheWireBoxNeitherClosesWhileANailTurnsNorOpensBeforeTheLast) {
  open("WireBoxLayer");
  play(1);
  tap(at("btnClose"));
  // No time passes after this gesture, so the next tap meets a nail that is still turning.
  perform(playPopup(*popup));
  tap(at("btnClose"));
  advance(1.5f);
  EXPECT_TRUE(popup->isOpen());

  // The cover is tapped with nails left and must stay on movement 0. Two gestures are done, and
  // the seven below make up the nine that the box takes.
  tap(at("car_01wire_second1_cover01"));
  EXPECT_EQ(popup->getMainArmature()->movementIndex(), 0);
  play(7);
  EXPECT_EQ(completions, 1);
}

TEST_F(OvenPopupsTest, AHiddenLampTakesNoSwipeAndWaitsForItAgainWhenItIsShown) {
  open("FixLampLayer");
  play(2);
  perform(playPopup(*popup));
  popup->hide();
  advance(1);

  int heard = 0;
  // The count is raised before it is compared, so the listener claims the touch; hearing it once
  // proves that the hidden lamp did not take it first.
  scene().listen(TouchListener{.onBegan = [&](const Touch&) { return ++heard > 0; }});
  drag({300, 400}, {400, 400});
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(popup->getMainArmature()->isAnimationPaused());

  popup->show();
  advance(1);
  play(3);
  advance(1);
  play(1);
  advance(0.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/bulb.mp3"), 4);
}

}  // namespace
