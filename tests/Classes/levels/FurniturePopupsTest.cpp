// The workbench, the desk and the tea table, and their siblings: the dresser, the chair and the video camera.
#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/cleaning/CleanDresserLayer.h"
#include "Classes/levels/minigames/cleaning/CleanTableLayer.h"
#include "Classes/levels/minigames/repair/FixChairLayer.h"
#include "Classes/levels/minigames/repair/FixDeskLayer.h"
#include "Classes/levels/minigames/repair/FixTeaTableLayer.h"
#include "Classes/levels/minigames/repair/FixVidiconLayer.h"
#include "tests/Classes/levels/PopupPlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A place away from the work. Once the saw or the hammer has been laid at a nail, a finger here
// works it, so it need not touch the tool.
constexpr Vec2 kBareSpot{60, 400};

class FurniturePopups : public PopupPlayTest {
 protected:
  // Adds a default to the base class's open(): the list at index 2, which serves the desk, the
  // workbench and the tea table. Popups with a kFiles list of their own are given that instead.
  template <class Popup>
  Ref<Popup> open(const std::vector<std::string>& files = LEVEL_RESOURCE_LISTS.levels.at(2)) {
    return PopupPlayTest::open<Popup>(files);
  }

 public:
  Ref<PopupFrame> openDesk() { return open<FixDeskLayer>(); }
  Ref<PopupFrame> openChair() { return open<FixChairLayer>(FixChairLayer::kFiles); }
};

// ---- Cleaning

TEST_F(FurniturePopups, AStainIsRubbedAwayInSixtyFourStrokesOnceItsFoamHasSettled) {
  open<CleanDresserLayer>(CleanDresserLayer::kFiles);
  const Vec2 spot = placeOf("water_dresser_dirty_1");
  const Node& stain = *bone("s_water_dresser_dirty_1").displayNode();
  // Each slide is one stroke, going in turn to 4 right and 4 left of the stain. The tool is let go
  // at the end, so two calls in a row also show that the count outlasts a release.
  const auto rub = [&](int strokes) {
    bring(1, spot);
    for (int stroke = 0; stroke < strokes; ++stroke) slide(spot + Vec2{stroke % 2 ? -4.f : 4.f, 0});
    release(spot);
    advance(0.2f);
  };

  drop(0, spot);
  // These ten strokes come before the foam has settled and must not count, or the 63 that follow
  // would be more than enough.
  rub(10);
  EXPECT_EQ(stain.opacity(), kOpaque);
  advance(1);
  rub(63);
  EXPECT_EQ(tool(1).getBoneRectCount(), 1);
  rub(1);
  EXPECT_EQ(tool(1).getBoneRectCount(), 0);
  EXPECT_EQ(stain.opacity(), 0);
}

TEST_F(FurniturePopups, TheWorkbenchIsAlsoFinishedByTheTowelAfterThePolish) {
  open<CleanTableLayer>();
  while (tool(2).getBoneRectCount() > 0) perform(carryTool(tool(2)));
  // Tool 2 has dealt with all its places, yet the game is not complete, and from now on a tap on
  // the tool is refused.
  advance(1);
  EXPECT_EQ(completions, 0);
  tap(::centreOf(tool(2)));
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound), 1);

  playUpTo("the end");
  EXPECT_EQ(completions, 1);
  for (const Ref<Bone>& mark : popup->getMainArmature()->bones()) {
    if (mark->name().starts_with("dirty") || mark->name().starts_with("workbench_scratch")) {
      EXPECT_EQ(mark->displayNode()->opacity(), 0) << mark->name();
    }
  }
}

// ---- Carpentry

TEST_F(FurniturePopups, TheSawFallsSilentWhenItsFingerGoesAndTheCutWaits) {
  const Ref<FixDeskLayer> desk = open<FixDeskLayer>();
  // The saw now lies at the first nail place, and from here on a moving finger cuts.
  drop(0, placeOf("target_nail_1"));
  // The finger is lost in two ways, first by a cancelled touch and then by hiding the popup.
  // Hiding comes last because the loop does not show the popup again.
  const std::function<void()> interruptions[] = {[] { cancel(); }, [&] { desk->hide(); }};
  for (const auto& interrupt : interruptions) {
    press(kBareSpot);
    slide(kBareSpot + Vec2{0, 20});
    EXPECT_THAT(sounds.loopingEffects(), ElementsAre("sounds/0007/saw.mp3"));
    interrupt();
    advance(1);
    EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
  }
  // Both slides together bring the saw to frame 4. The seconds that pass without a finger must add
  // nothing.
  EXPECT_EQ(desk->getSawArmature()->currentFrame(), 4);
}

TEST_F(FurniturePopups, AFingerThatFollowsTheSawsHintSawsAlsoOnATallScreen) {
  useScreen({540, 1260});
  const Ref<FixDeskLayer> desk = open<FixDeskLayer>();
  drop(0, placeOf("target_nail_1"));
  // The finger runs from 70 below to 70 above the place where the hint is shown. If the hint and
  // the area that answers were laid out differently on this narrow screen, the saw would stay at
  // frame 0.
  const Vec2 hint = armatureShowing(*desk, "up_down")->toWorld({});
  drag(hint - Vec2{0, 70}, hint + Vec2{0, 70});
  EXPECT_GT(desk->getSawArmature()->currentFrame(), 0);
}

TEST_F(FurniturePopups, TheDesksBoardSparklesWhereItWasWhenItIsCutFree) {
  open<FixDeskLayer>();
  playUpTo("carry tool_board");
  const Vec2 board = bone("target_board_1").toWorld({});
  // Counts the particle systems among the direct children that lie within 1 of the board's old
  // place. It is asked of both possible parents, because the sparkles must hang on the armature
  // and not on the popup.
  const auto sparkles = [&](const Node& parent) {
    return std::ranges::count_if(parent.children(), [&](const Ref<Node>& child) {
      return dynamic_cast<const ParticleSystem*>(child.get()) && distance(child->toWorld({}), board) < 1;
    });
  };
  EXPECT_EQ(sparkles(*popup->getMainArmature()), 1);
  EXPECT_EQ(sparkles(*popup), 0);
  EXPECT_EQ(bone("target_board_1").displayNode(), nullptr);
}

TEST_F(FurniturePopups, NailsGoIntoTheBoardThatWasLaidAndNotIntoTheGap) {
  open<FixDeskLayer>();
  // Playing stops with this step still to be done, so the test can carry the board itself.
  playUpTo("carry tool_board");
  drop(1, placeOf("target_board_1"));
  // Places 3 and 4 belong to board 1, which now lies there. Places 1 and 2 belong to board 2,
  // whose gap is still open, so the nails must not be offered them.
  EXPECT_THAT(tool(2).getBoneRects(),
              ElementsAre(testing::Key("target_nail_3"), testing::Key("target_nail_4")));

  playUpTo("the end");
  EXPECT_EQ(completions, 1);
  for (const char* board : {"target_board_1", "target_board_2"}) EXPECT_EQ(bone(board).displayIndex(), 1);
}

TEST_F(FurniturePopups, ATapOnTheCloseButtonHammersWhileANailWaitsAndTheChairsNailSinksBlowByBlow) {
  open<FixChairLayer>(FixChairLayer::kFiles);
  playUpTo("carry hammer");
  drop(3, placeOf("nail_target_1"));
  // While a nail waits, a tap anywhere swings the hammer. The close button gives way to it, so the
  // popup is still open at the end.
  tap(placeOf("btnClose"));

  std::vector<int> looks;
  // The bone is looked at in each of 90 frames and a look is noted when it changes. This fixes the
  // order of the looks but not the frames in which they come.
  for (int frame = 0; frame < 90; ++frame, step()) {
    const int look = bone("nail_target_1").displayIndex();
    if (looks.empty() || looks.back() != look) looks.push_back(look);
  }
  EXPECT_THAT(looks, ElementsAre(1, 2, 0));
  EXPECT_EQ(sounds.timesPlayed("sounds/0007/hammer.mp3"), 3);
  EXPECT_EQ(bone("chair_board_2").displayIndex(), 1) << "one nail does not hold a board";
  EXPECT_TRUE(popup->isOpen());
}

TEST_F(FurniturePopups, OnlyTheNailPlacesThatAToolIsMeantForAreMarked) {
  open<FixDeskLayer>();
  const auto looks = [&] {
    std::vector<int> shown;
    for (int place = 1; place <= 4; ++place) {
      shown.push_back(bone(formatText("target_nail_%d", place)).displayIndex());
    }
    return shown;
  };
  // These are display indices of a nail place: 2 marks it as the next goal and 3 shows it sawn.
  // The plain 1 in the last check is a nail that has been put in.
  constexpr int kMark = 2;
  constexpr int kSawn = 3;
  EXPECT_THAT(looks(), ElementsAre(kMark, kMark, Bone::kNoDisplay, Bone::kNoDisplay));
  playUpTo("carry tool_saw to target_nail_2");
  EXPECT_THAT(looks(), ElementsAre(kSawn, kMark, Bone::kNoDisplay, Bone::kNoDisplay));
  // With places 1 and 2 both sawn, board 2 comes out and its places go blank. The marks move on to
  // board 1, where place 3 has been sawn already.
  playUpTo("carry tool_saw to target_nail_4");
  EXPECT_THAT(looks(), ElementsAre(Bone::kNoDisplay, Bone::kNoDisplay, kSawn, kMark)) << "board 2 is out";
  playUpTo("carry tool_board");
  drop(1, placeOf("target_board_1"));
  // The same two places are marked a second time, now for the nails that will hold the new board.
  EXPECT_THAT(looks(), ElementsAre(Bone::kNoDisplay, Bone::kNoDisplay, kMark, kMark));
  drop(2, placeOf("target_nail_3"));
  EXPECT_THAT(looks(), ElementsAre(Bone::kNoDisplay, Bone::kNoDisplay, 1, kMark));
}

// The chair is mended as the desk is, with names of its own.
class Carpenters : public FurniturePopups, public testing::WithParamInterface<bool> {
 protected:
  bool isChair() const { return GetParam(); }
  void openIt() { isChair() ? openChair() : openDesk(); }
  std::string name(const char* chairs, const char* desks) const { return isChair() ? chairs : desks; }
};

TEST_P(Carpenters, TheSceneStartsAgainWhenABoardOrANailGoesInAndTheChairsAtEachBlow) {
  openIt();
  playUpTo(name("carry board", "carry tool_board"));
  // Counting begins after the automatic play, so starts of the scene before this point are left
  // out.
  int restarts = 0;
  popup->getMainArmature()->onMovementEvent = [&](Armature&, MovementEvent event, const std::string& name) {
    if (event == MovementEvent::Start && name == "Default") ++restarts;
  };

  const std::string nailPlace = name("nail_target_3", "target_nail_3");
  drop(1, placeOf(name("chair_board_1", "target_board_1")));
  EXPECT_EQ(restarts, isChair() ? 0 : 1) << "a board laid";
  drop(2, placeOf(nailPlace));
  EXPECT_EQ(restarts, isChair() ? 1 : 2) << "a nail put in";
  drop(3, placeOf(nailPlace));
  // One tap gives three blows. The count is never reset, so the desk goes 1, 2, 2, while the chair
  // goes 0, 1 and then 1 + 3 = 4.
  tap(kBareSpot);
  advance(2);
  EXPECT_EQ(restarts, isChair() ? 4 : 2) << "three blows of the hammer";
}

TEST_P(Carpenters, OnlyTheChairsToolsAnswerWhileItScalesOutAndInAgain) {
  openIt();
  drop(0, placeOf(name("nail_target_1", "target_nail_1")));  // the saw waits for the finger
  const int picks = sounds.timesPlayed(kPickedSound);
  // The chair's tools answer during the scaling and the desk's do not, so each expected count
  // below is a multiple of this number.
  const int answers = isChair() ? 1 : 0;
  popup->hide();
  advance(0.1f);

  tap(::centreOf(tool(0)));
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound), answers);
  // The finger is left down on purpose: hiding has to end the drag by itself, which is checked
  // once the popup has gone.
  press(gripOn(tool(1)).value());
  EXPECT_EQ(sounds.timesPlayed(kPickedSound), picks + answers);
  advance(1);
  EXPECT_FALSE(popup->isShowing());
  EXPECT_FALSE(tool(1).isDragged()) << "the finger goes with the popup";

  popup->show();
  advance(0.1f);
  tap(::centreOf(tool(0)));
  // This total includes the refusal during the scaling out, hence twice the answers.
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound), 2 * answers);
  tap(placeOf("btnClose"));
  advance(1);
  EXPECT_TRUE(popup->isOpen()) << "its close button waits until it has scaled in";
}

// The last argument names the two runs after the furniture, where googletest would otherwise
// number them.
INSTANTIATE_TEST_SUITE_P(DeskAndChair, Carpenters, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Chair" : "Desk";
                         });

// ---- Reassembly

TEST_F(FurniturePopups, APartOfTheTeaTableSnapsInOnlyNearItsOwnPlace) {
  open<FixTeaTableLayer>();
  // The part is missed in two ways: on another part's place, and 50.1 from its own. With the 49.9
  // that is accepted below, this pins the limit between the two.
  for (const Vec2 miss : {placeOf("target_2"), placeOf("target_1") + Vec2{50.1f, 0}}) {
    drop(0, miss);
    EXPECT_EQ(movement(), "missed");
    advance(1);
  }
  bring(0, placeOf("target_1"));
  EXPECT_EQ(bone("target_1").displayIndex(), 0) << "only the release decides";
  slide(placeOf("target_1") + Vec2{49.9f, 0});
  // A cancelled touch counts as letting go, so the part snaps in just as it would after a release.
  cancel();
  EXPECT_EQ(bone("target_1").displayIndex(), 1);
  EXPECT_FALSE(tool(0).isVisible());
}

TEST_F(FurniturePopups, TheTeaTablesSwipeHintGoesWithTheSwipe) {
  const Ref<FixTeaTableLayer> table = open<FixTeaTableLayer>();
  // The hint and the swipe are started by hand, so the game need not be played up to that step.
  table->hintRotate(true);
  table->startGestureRecognize();
  ASSERT_NE(armatureShowing(*table, "turn"), nullptr);
  drag(kBareSpot, kBareSpot + Vec2{100, 0});
  EXPECT_EQ(armatureShowing(*table, "turn"), nullptr);
}

TEST_F(FurniturePopups, TheCamerasPartsWaitForItsCoverAndNeedACloserAim) {
  open<FixVidiconLayer>(FixVidiconLayer::kFiles);
  drag(::centreOf(tool(0)), placeOf("target_1"));
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound), 1);

  // The tap takes the cover off, and it must still be off after the popup has been closed and
  // opened again, or the parts would go on refusing.
  tap(placeOf("vidicon_cover"));
  closeAndReopen();
  // The aim has to be closer than at the tea table: 40.1 misses and 39.9 fits. The second between
  // the tries lets the missed part go back to its place.
  drop(0, placeOf("target_1") + Vec2{0, 40.1f});
  EXPECT_EQ(bone("target_1").displayIndex(), 0);
  advance(1);
  drop(0, placeOf("target_1") + Vec2{0, 39.9f});
  EXPECT_EQ(bone("target_1").displayIndex(), 1);
}

TEST_F(FurniturePopups, TheCamerasCoverSnapsBackOnceHoweverItIsLetGo) {
  open<FixVidiconLayer>(FixVidiconLayer::kFiles);
  playUpTo("put the cover on");
  const Vec2 cover = placeOf("vidicon_cover");
  press(cover);
  EXPECT_EQ(bone("vidicon_cover").displayNode(), nullptr);
  // A second finger, a cancel and a late release all follow the lifting. Each could put the cover
  // back, but it must snap in once and complete the game once.
  press(cover, 1);
  cancel();
  release(cover, 1);
  advance(3);
  EXPECT_EQ(bone("vidicon_cover").displayIndex(), 1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
