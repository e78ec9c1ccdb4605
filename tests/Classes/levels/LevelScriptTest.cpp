/*
 * Runs a small three-step level on a test stage and checks the script it is built on: entering,
 * pausing, finishing, rewards, leaving, the tool board, popups and choosers. The bench level
 * supplies the hooks and records what its callbacks receive, while the fixture puts it into a new
 * scene, steps time and sends touches. Results are read from stored values, the heart bank, the
 * sounds and the device events. Several tests enter the level more than once, and stored values
 * carry over between those rounds, so their order counts.
 */
#include "Classes/levels/LevelScript.h"

#include <climits>

#include "Classes/DataHelper.h"
#include "Classes/GameTables.h"
#include "Classes/levels/HeartBank.h"
#include "Classes/levels/overlays/CheckOutLayer.h"
#include "Classes/levels/overlays/LevelTips.h"
#include "Classes/scenes/AsyncLoadResourcesLayer.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/widgets/LoadingLayer.h"
#include "engine/audio/Audio.h"
#include "engine/files/Base64.h"
#include "services/Device.h"
#include "tests/Classes/levels/BenchTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Hands over a product on demand, without any touch, so that a test picks the moment of
// completion.
class BenchKitchen final : public ProductPopup {
 public:
  static Ref<BenchKitchen> create() { return make<BenchKitchen>(); }

  BenchKitchen() : ProductPopup({.armature = "Bench"}) {}

  void serve() { reportCompletion(QVArmature::create("Bench")); }
};

// Three steps: the mop wipes a spot, the hammer opens a popup, and the cloth opens a chooser.
class BenchLevel final : public LevelScript {
 public:
  // Scores belong to step counts: two finished steps give 40 and the third raises it to 100, so a
  // level ended after two banks 40.
  BenchLevel()
      : LevelScript({.number = 5, .steps = 3, .scores = {{2, 40}, {3, 100}}, .nextTool = NextTool::Enabled}) {
  }

  bool init() override {
    static const ToolSlot kTools[] = {
        {.name = "mop", .target = "spot", .targetCount = 2},
        {.name = "hammer", .frame = "icon.png", .target = "spot_1"},
        {.name = "cloth", .frame = "icon.png", .tapOnly = true},
    };
    if (!initLevel("ui/level.ExportJson")) return false;
    modelArmature = Armature::create("Bench");
    modelArmature->setPosition(screenCentre());
    addToContentLayer(modelArmature);
    // Item tags start at 1, so the refused tag 2 is getItems()[1]. A confirmed tag is logged and
    // finishes the cloth.
    chooser = addChooser(
        {.prefix = "item",
         .count = 3,
         .onSelected = [](Node& item) { return item.tag() != 2; },
         .onConfirmed = [this](int tag) { confirmed.push_back(tag), finishTool(toolNamed("cloth")); }});
    return initToolBoard(kTools, {.looks = "Bench"});
  }

  // The hammer is finished by the popup's onDone, not by the touch that opens it, so a popup left
  // early leaves the step open.
  void openRepair() {
    openPopup(repair, {.onDone = [this] { ++repairsDone, finishTool(toolNamed("hammer")); }});
  }
  bool openKitchen() {
    return openProductPopup(kitchen, [this](const Ref<QVArmature>& dish) { dishes.push_back(dish); });
  }

  using LevelScript::countStep, LevelScript::setReusableToolDone, LevelScript::starSlots,
      LevelScript::toolNamed;

  PopupSlot<BenchPopup> repair;
  PopupSlot<BenchKitchen> kitchen;
  Ref<ChooseItemLayer> chooser;
  std::vector<int> confirmed;
  std::vector<Ref<QVArmature>> dishes;
  int repairsDone = 0;

 private:
  void onToolEnterRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) override {
    putBack(tool);
    // The cast makes both branches void, since openRepair returns nothing and a conditional needs
    // matching types.
    tool.name() == "mop" ? static_cast<void>(finishTool(tool)) : openRepair();
  }
  void onToolTouchBegan(SpaTool& /*tool*/, Vec2 /*location*/) override { openChooser(*chooser); }
};

struct EventLog final : Device {
  void sendEvent(const std::string& name, const std::string& value) override {
    events.push_back(name + value);
  }

  std::vector<std::string> events;
};

class LevelScriptTest : public BenchTest {
 protected:
  LevelScriptTest() { Device::install(device); }

  // Builds a new level each time and replaces the running scene, so one test can enter repeatedly.
  // The tips are still up when it returns.
  void enter() {
    level = make<BenchLevel>();
    director().replaceScene(Scene::createWith(level));
    advance(0.8f);
  }

  void closeTips() {
    tap(middleOf(*childOfKind<LevelTips>(*level)->find("btn_close")));
    advance(0.6f);
  }

  // The tips hold the level paused, so they are closed before a test touches the board.
  void start() {
    enter();
    closeTips();
    advance(1.5f);
  }

  // Searches depth first and tests the root itself before its children. Gives null when nothing of
  // that type is found.
  template <class T>
  static T* childOfKind(Node& root) {
    if (auto* found = dynamic_cast<T*>(&root)) return found;
    for (const Ref<Node>& child : root.children()) {
      if (T* found = childOfKind<T>(*child)) return found;
    }
    return nullptr;
  }

  Vec2 toolAt(const char* name) const { return middleOf(level->toolNamed(name)); }

  // Counts steps past the tools, so that tests of the ending need no touches. The third one
  // completes the level, which is finished about three seconds later.
  void countSteps(int steps) const {
    for (int i = 0; i < steps; ++i) level->countStep();
  }

  // Steps until the level's scene has gone.
  bool leavesWithin(float seconds) const {
    // Stops at the first frame off stage, so a generous limit costs nothing when the level goes
    // early.
    for (float waited = 0; waited < seconds && level->isOnStage(); waited += kFrame) step();
    return !level->isOnStage();
  }

  // Call it only for a won level: a lost one has no box to find.
  CheckOutLayer& openHeartBox() const {
    CheckOutLayer& box = *childOfKind<CheckOutLayer>(*level);
    advance(1);
    tap(box.getBoxArmature()->boundingBox().centre());
    advance(1.8f);
    return box;
  }

  static int stored(const std::string& key) { return DataHelper::getInstance()->getInt(key, 0); }

  Ref<BenchLevel> level;
  std::shared_ptr<EventLog> device = std::make_shared<EventLog>();
};

// ---- The road through a level

TEST_F(LevelScriptTest, IsPlayedByTouchFromItsTipsToItsHearts) {
  DataHelper::getInstance()->setInt("totalhearts", 250);
  start();
  EXPECT_LT(distance(toolAt("mop"), {87, 754}), 0.5f);

  // Out of turn: the mop is still the next tool, so the hammer is refused with a sound.
  drag(toolAt("hammer"), kSpot1);
  EXPECT_EQ(sounds.timesPlayed("sounds/public/wrong_chose.mp3"), 1);
  drag(toolAt("mop"), kSpot1);
  EXPECT_TRUE(level->hasStar(level->toolNamed("mop")));

  drag(toolAt("hammer"), kSpot1);
  advance(1);
  drag(kRest, kSpot2);
  advance(1.6f);
  EXPECT_EQ(level->getLevelScore(), 40);

  tap(toolAt("cloth"));
  advance(1.5f);
  tap(middleOf(*level->chooser->getItems()[0]));
  tap(middleOf(*level->chooser->getCloseButton()));
  advance(2.9f);
  EXPECT_EQ(sounds.timesPlayed("sounds/public/alldone.mp3"), 1);
  // The end falls between 2.9 and 3.1 seconds after the last step, which is why other tests wait
  // 3.1.
  EXPECT_FALSE(level->isFinished());
  advance(0.2f);
  ASSERT_TRUE(level->isFinished());
  EXPECT_EQ(HeartBank::pendingReward(), 100);
  EXPECT_EQ(stored(encodeBase64("Level0_stars")), 3);

  const CheckOutLayer& box = openHeartBox();
  advance(2);
  for (size_t taps = 0; taps < box.getHeartButtons().size(); ++taps) {
    // The balance stays at 250 until the last heart is taken, and then the whole 100 arrives.
    // Taken hearts turn invisible, so the first visible one is next.
    EXPECT_EQ(HeartBank::balance(), 250);
    tap(middleOf(**std::ranges::find_if(box.getHeartButtons(), &Node::isVisible)));
  }
  EXPECT_EQ(HeartBank::balance(), 350);
  EXPECT_EQ(HeartBank::pendingReward(), 0);
  EXPECT_EQ(level->find<TextWidget>("total_heart_text")->text(), "350");
  EXPECT_TRUE(leavesWithin(6));
  EXPECT_THAT(device->events, ElementsAre("levelfinish1", "lv5_V1.0_exit"));
}

TEST_F(LevelScriptTest, AnUnopenedBoxWaitsAndUntouchedHeartsGoByThemselves) {
  start();
  countSteps(3);
  advance(30);
  openHeartBox();
  // With the 1.8 seconds inside openHeartBox, no heart has gone 11.6 seconds after the tap, and by
  // 14.1 the full reward is in the bank.
  advance(9.8f);
  EXPECT_EQ(sounds.timesPlayed("sounds/public/starsflash.mp3"), 0);
  advance(2.5f);
  EXPECT_EQ(HeartBank::balance(), 100);
}

TEST_F(LevelScriptTest, StarsAndTheFurthestLevelAreCountedOnce) {
  // The second win finds 3 stars and level 1 already stored, so it adds nothing and sends no
  // second finish event.
  for (int round = 0; round < 2; ++round) {
    start();
    countSteps(3);
    advance(3.1f);
  }
  EXPECT_EQ(stored("QVKTSNUM"), 3);
  EXPECT_EQ(stored("QVKALEVEL"), 1);
  EXPECT_THAT(device->events, ElementsAre("levelfinish1"));
}

TEST_F(LevelScriptTest, WinningTheSeventhLevelInTurnOpensTheFinalAndTheEighthLeavesIt) {
  DataHelper& store = *DataHelper::getInstance();
  // With six levels won, index 6 is the next in turn and raises the count to 7. Index 7 then
  // raises it to 8.
  store.setInt("QVKALEVEL", 6);
  for (const int index : {6, 7}) {
    SCOPED_TRACE(index);
    for (const std::string& file : LEVEL_RESOURCE_LISTS.levels[index]) armatures().load(file);
    takeProblems();
    BaseLevelLayer::getLevelLayer(index);  // makes it the current level
    start();
    countSteps(3);
    advance(3.1f);
    EXPECT_EQ(stored("QVKALEVEL"), index + 1);
    EXPECT_EQ(store.getBool("QVKFINAL", false), index == 6);
    store.setBool("QVKFINAL", false);  // so that the eighth level shows whether it sets it
  }
}

TEST_F(LevelScriptTest, ALostLevelBanksItsScoreAndLeavesWithoutABox) {
  start();
  countSteps(2);
  // Ending after two of three steps is a loss: the 40 is stored as a reward, but the stars and the
  // furthest level stay at 0.
  level->setGameFinish();
  EXPECT_TRUE(level->isFinished());
  EXPECT_EQ(childOfKind<CheckOutLayer>(*level), nullptr);
  EXPECT_EQ(stored("LAST_LEVEL_REWARD"), 40);
  EXPECT_EQ(stored("LAST_LEVEL_INDEX"), 1);
  EXPECT_EQ(stored(encodeBase64("Level0_stars")), 0);
  EXPECT_EQ(stored("QVKALEVEL"), 0);
  EXPECT_TRUE(leavesWithin(6));
  EXPECT_EQ(stored("LAST_LEVEL_REWARD"), 40) << "the map pays it";
}

TEST_F(LevelScriptTest, TheResultButtonsPlayAgainGoOnOrGoToTheMap) {
  struct Case {
    FinishLayerButton button;
    const char* event;
    bool (*arrivedAt)(Node& firstOfScene);
  };
  // The bench level has number 5 but runs at level index 0, so replay brings up level 1. NEXT
  // arrives at the map directly, MAP by way of the loading layer.
  const Case cases[] = {
      {FinishLayerButton::REPLAY, "level1replay",
       [](Node& node) {
         const auto* replayed = dynamic_cast<CustomLevelLayer*>(&node);
         return replayed && replayed->getLevelNumber() == 1;
       }},
      {FinishLayerButton::NEXT, "lv5_V1.0_exit",
       [](Node& node) { return dynamic_cast<MapScene*>(&node) != nullptr; }},
      {FinishLayerButton::MAP, "lv5_V1.0_exit",
       [](Node& node) { return dynamic_cast<AsyncLoadResourcesLayer*>(&node) != nullptr; }},
  };
  for (const std::string& file : LEVEL_RESOURCE_LISTS.levels[0]) armatures().load(file);
  for (const std::string& file : LEVEL_RESOURCE_LISTS.map) armatures().load(file);
  takeProblems();
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.button));
    start();
    level->finishLayerCallback(nullptr, each.button);
    ASSERT_TRUE(leavesWithin(6));
    EXPECT_TRUE(each.arrivedAt(*scene().children().at(0)));
    EXPECT_THAT(std::exchange(device->events, {}), ElementsAre(each.event));
  }

  start();
  // This value must start nothing: the level is still on stage after three seconds and no event
  // was sent.
  level->finishLayerCallback(nullptr, static_cast<FinishLayerButton>(3));
  EXPECT_FALSE(leavesWithin(3));
  EXPECT_THAT(device->events, IsEmpty());
}

TEST_F(LevelScriptTest, HeartsAndStarsStopAtTheTopAndANegativeCountReadsAsNone) {
  // First row: INT_MAX - 50 plus 100 hearts and INT_MAX - 1 plus 3 stars would overflow, so both
  // stop at INT_MAX. Second row: -7, -3 and -2 read as 0, so the win leaves 100 hearts, not 93,
  // and 3 stars.
  const struct {
    int hearts, totalStars, levelStars;
    int heartsAfter, totalStarsAfter;
  } cases[] = {
      {INT_MAX - 50, INT_MAX - 1, 0, INT_MAX, INT_MAX},
      {-7, -3, -2, 100, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hearts);
    DataHelper& store = *DataHelper::getInstance();
    store.setInt("totalhearts", c.hearts);
    store.setInt("QVKTSNUM", c.totalStars);
    store.setInt(encodeBase64("Level0_stars"), c.levelStars);
    start();
    countSteps(3);
    advance(3.1f);
    ASSERT_TRUE(level->isFinished());
    openHeartBox();
    advance(13);
    EXPECT_EQ(HeartBank::balance(), c.heartsAfter);
    EXPECT_EQ(stored("QVKTSNUM"), c.totalStarsAfter);
    EXPECT_EQ(level->find<TextWidget>("total_heart_text")->text(), std::to_string(c.heartsAfter));
  }
}

// Both exits happen with a score of 40. The back key goes first, so that its pending reward of 0
// is not mixed up with the 40 that home leaves.
TEST_F(LevelScriptTest, HomeBanksTheScoreSoFarAndTheBackKeyDoesNot) {
  start();
  countSteps(2);
  pressBackKey();
  EXPECT_TRUE(leavesWithin(3));
  EXPECT_EQ(HeartBank::pendingReward(), 0);

  start();
  countSteps(2);
  tap(centreOf(*level, "btn_home"));
  EXPECT_TRUE(leavesWithin(3));
  EXPECT_EQ(HeartBank::pendingReward(), 40);
}

TEST_F(LevelScriptTest, LeavesOnceHoweverOftenItIsAsked) {
  int covers = 0;
  const auto counter =
      input().listen(CustomListener{LoadingLayer::kName, [&](const std::any& what) {
                                      covers += std::any_cast<std::string>(what) == LoadingLayer::kStarted;
                                    }});
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    enter();
    const int coversBefore = covers;
    pressBackKey();
    pressBackKey();
    // A third request while leaving returns true, yet the round sends one exit event and starts at
    // most one cover.
    EXPECT_TRUE(level->onBackKeyDown());
    EXPECT_TRUE(leavesWithin(3));
    EXPECT_LE(covers - coversBefore, 1);
    EXPECT_THAT(std::exchange(device->events, {}), ElementsAre("lv5_V1.0_exit"));
  }
  // Some rounds must leave behind a cover and some without one, so that the ten rounds exercise
  // both ways out.
  EXPECT_GT(covers, 0) << "no round left behind a cover";
  EXPECT_LT(covers, kRounds) << "no round left at once";
}

TEST_F(LevelScriptTest, ReplayAsksFirstAndNoResumes) {
  start();
  tap(centreOf(*level, "btn_replay"));
  advance(1);
  EXPECT_TRUE(level->isGamePaused());
  tap(centreOf(*level, "btn_no"));
  advance(1);
  EXPECT_FALSE(level->isGamePaused());

  tap(centreOf(*level, "btn_replay"));
  advance(1);
  // Replay leads to level 1, so its armature is loaded before the answer.
  armatures().load("levels/level1/level_1.ExportJson");
  tap(centreOf(*level, "btn_yes"));
  EXPECT_TRUE(leavesWithin(2));
  EXPECT_NE(childOfKind<LevelTips>(scene()), nullptr);
  EXPECT_THAT(device->events, ElementsAre("level1replay"));
}

// ---- Tips and pauses

TEST_F(LevelScriptTest, TheTipsSpeakTwoLinesUnlessTheyAreClosed) {
  enter();
  advance(5);
  EXPECT_EQ(sounds.timesPlayed("sounds/voice/leveltips_5_part_2.mp3"), 1);

  enter();
  closeTips();
  advance(6);
  // Counts run over both entries: part 1 is spoken each time, part 2 only in the first, where the
  // tips were left open.
  EXPECT_EQ(sounds.timesPlayed("sounds/voice/leveltips_5_part_1.mp3"), 2);
  EXPECT_EQ(sounds.timesPlayed("sounds/voice/leveltips_5_part_2.mp3"), 1);
}

TEST_F(LevelScriptTest, TheMusicComesBackHoweverTheTipsEndAndItsStoredVolumeStays) {
  AudioHelper::getInstance()->changeMusicVolume(0.8f);
  // Three ways to end the tips: the close button, the back key, and a scene replaced without
  // asking the level. Each must bring the halved 0.4 back to 0.8.
  const std::function<void()> endings[] = {
      [this] { closeTips(); },
      [this] { pressBackKey(), leavesWithin(3); },
      [] { director().replaceScene(Scene::create()), step(); },
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(&ending - endings);
    enter();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(DataHelper::getInstance()->getFloat("QVKMOLUME", 0), 0.8f);
    ending();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.8f);
  }
}

TEST_F(LevelScriptTest, LoadingCoversHoldOnePauseUntilTheLastIsGone) {
  const auto cover = [] { return LoadingLayer::create(InterstitialType::Interstitial); };
  // This cover exists before the level does, so the level holds no pause for it, and its end must
  // not lift the pause of the tips.
  Ref<LoadingLayer> older = cover();
  enter();
  older = nullptr;
  EXPECT_TRUE(level->isGamePaused()) << "resumed under its tips by a cover that it never paused for";
  show(cover(), 1);
  advance(2.5f);
  EXPECT_TRUE(level->isGamePaused());
  closeTips();
  EXPECT_FALSE(level->isGamePaused());

  // Overlapping covers share one pause, which is lifted once, when both have gone.
  show(cover(), 1);
  show(cover(), 1);
  EXPECT_TRUE(level->isGamePaused());
  advance(2.5f);
  EXPECT_FALSE(level->isGamePaused()) << "two covers send one dismissal";

  // Removed before its time, this cover sends no dismissal, so the pause has to end without one.
  show(cover(), 1)->removeFromParent();
  step();
  EXPECT_FALSE(level->isGamePaused()) << "a cover that dies sends none";
}

TEST_F(LevelScriptTest, PausesNestAndOneResumeTooManyIsAFault) {
  start();
  // True marks the edges: the first pause and the resume that matches it. The inner pair gives
  // false. The third resume has nothing to lift, so it gives false and reports one problem.
  EXPECT_TRUE(level->pauseGame());
  EXPECT_FALSE(level->pauseGame());
  EXPECT_FALSE(level->resumeGame());
  EXPECT_TRUE(level->isPaused());
  EXPECT_TRUE(level->resumeGame());
  EXPECT_FALSE(level->isPaused());
  EXPECT_FALSE(level->resumeGame());
  EXPECT_EQ(takeProblems().size(), 1u);
}

// ---- The board

TEST_F(LevelScriptTest, ArrowsStandOnTheSideOfEachTargetThatFacesTheModel) {
  start();
  press(toolAt("mop"));
  ASSERT_THAT(arrowsOf(*level), ElementsAre("spot_1", "spot_2"));
  const auto* left = level->getArrowsNode()->childNamed<Sprite>("spot_1");
  const auto* right = level->getArrowsNode()->childNamed<Sprite>("spot_2");
  EXPECT_TRUE(left->isFlippedX());
  // An arrow stands 40 from its spot, on the model's side: to the right of the left spot, flipped,
  // and to the left of the right one.
  EXPECT_LT(distance(left->position(), kSpot1 + Vec2{40, 0}), 2);
  EXPECT_FALSE(right->isFlippedX());
  EXPECT_LT(distance(right->position(), kSpot2 - Vec2{40, 0}), 2);

  level->invisibleArrow("spot_1");
  EXPECT_THAT(arrowsOf(*level), ElementsAre("spot_2"));
  cancel();
  EXPECT_THAT(arrowsOf(*level), IsEmpty());
}

TEST_F(LevelScriptTest, AToolIsDoneOnlyWithoutTargetsAndCountsOnce) {
  start();
  // The mop still has targets, so this is refused and adds nothing to the count checked below.
  EXPECT_FALSE(level->CustomLevelLayer::setToolDone(level->toolNamed("mop"), "done.png", true));
  SpaTool& cloth = level->toolNamed("cloth");
  cloth.setEnable(true);
  // A reusable tool counts on the first call only, and stays enabled after both.
  EXPECT_TRUE(level->setReusableToolDone(cloth));
  EXPECT_FALSE(level->setReusableToolDone(cloth));
  EXPECT_TRUE(cloth.isEnabled());
  EXPECT_EQ(level->getFinishCount(), 1);
  EXPECT_EQ(sounds.timesPlayed("sounds/public/onedone.mp3"), 2);
}

TEST_F(LevelScriptTest, AFlyingStarIsPlacedOnlyIfItHasASlot) {
  const auto starFrame = frames().find("icon.png");
  frames().add("icon_star_1.png", starFrame);
  start();
  for (size_t slots = 0; slots <= 3; ++slots) {
    level->raiseAStar({}, {100, 100});
    advance(1.1f);
    const auto filled =
        std::ranges::count_if(level->starSlots, [](auto& slot) { return !slot->children().empty(); });
    EXPECT_EQ(filled, slots == 3 ? 1 : 0);
    // Added at the end of a pass, so the passes see 0, 1, 2 and 3 slots, and a star is placed only
    // in the last.
    level->starSlots.push_back(Sprite::create());
  }
}

// ---- Popups and choosers

TEST_F(LevelScriptTest, APopupThatWasLeftEarlyOpensAgainAndACompletedOneNever) {
  start();
  level->setToolBoardVisiable(false);
  level->openRepair();
  // Kept from the first opening, to show that the second brings back this same popup and not a new
  // one.
  const auto popup = level->repair.get();
  advance(1);
  tap(kCloseBone);
  advance(1.1f);
  EXPECT_NEAR(level->getToolBoard()->position().x, 0, 0.1f);
  level->openRepair();
  advance(1);
  EXPECT_TRUE(popup->isOpen());

  drag(kRest, kSpot2);
  // Asks on each of 180 frames, through completion and dismissal, so an opening at a wrong moment
  // would show as a second repair or a popup left over.
  for (int frame = 0; frame < 180; ++frame) {
    level->openRepair();
    step();
  }
  EXPECT_EQ(level->repairsDone, 1);
  EXPECT_EQ(childOfKind<BenchPopup>(*level), nullptr);
}

TEST_F(LevelScriptTest, DismissingAPopupThatHasGoneIsHarmless) {
  start();
  level->openRepair();
  advance(1);
  // Won, but removed before its dismissal: onDone does not run, and the slot reads null.
  level->repair.get()->win();
  level->repair.get()->removeFromParent();
  advance(2);
  EXPECT_EQ(level->repair.get(), nullptr);
  EXPECT_EQ(level->repairsDone, 0);
}

TEST_F(LevelScriptTest, AProductIsHandedOverAtOnceAndAnotherCanBeMadeAfterTheDismissal) {
  start();
  for (size_t made = 1; made <= 2; ++made) {
    ASSERT_TRUE(level->openKitchen());
    advance(1);
    level->kitchen.get()->serve();
    EXPECT_EQ(level->dishes.size(), made);
    // The dish has arrived but the kitchen is not dismissed yet, so a second opening is refused.
    // After 0.8 seconds the next pass can open it.
    EXPECT_FALSE(level->openKitchen());
    advance(0.8f);
  }
}

TEST_F(LevelScriptTest, AChooserConfirmsTheLastItemTakenAndOnlyOnce) {
  // Each screen shape gets a new level, so the list of confirmed tags starts empty every time.
  for (const Size screen : {Size{640, 960}, Size{768, 1024}, Size{540, 1260}}) {
    SCOPED_TRACE(screen.height);
    useScreen(screen);
    start();
    ChooseItemLayer& chooser = *level->chooser;
    const auto tapOn = [](Node* node) { tap(middleOf(*node)); };
    level->toolNamed("cloth").setEnable(true);

    tap(toolAt("cloth"));
    advance(1.5f);
    tapOn(chooser.getItems()[1]);  // refused
    tapOn(chooser.getCloseButton());
    tapOn(chooser.getItems()[0]);  // while it slides out
    advance(1);
    // Closed without an accepted item, the chooser has slid out to the left, and the cloth can
    // open it again.
    EXPECT_LT(middleOf(*chooser.getCloseButton()).x, -50);
    EXPECT_FALSE(chooser.hasAcceptedItem());

    tap(toolAt("cloth"));
    advance(1.5f);
    // Items 0, 2 and 1 carry the tags 1, 3 and 2. Tag 2 is refused, so 3 stays the last one
    // accepted, and the second tap on the close button does not confirm it again.
    for (const int item : {0, 2, 1}) tapOn(chooser.getItems()[item]);
    tapOn(chooser.getCloseButton());
    tapOn(chooser.getCloseButton());
    EXPECT_THAT(level->confirmed, ElementsAre(3));
  }
}

}  // namespace
