/*
 * Checks the check-out level as a whole, and its three popups on their own. Level2Test lets the
 * automatic player reach a state and then moves products through the laser by hand, measuring
 * distances from the laser's box. CheckOutPopupTest shows a single popup without entering the
 * level, and the paying, repairing and cleaning tests build on it. Most results are read from
 * bones: which display they show, how opaque they are, or the figures in their text.
 */
#include "Classes/levels/Level2.h"

#include <set>

#include "Classes/levels/minigames/cleaning/CleanConveyorLayer.h"
#include "Classes/levels/minigames/counter/SettleAccountsLayer.h"
#include "Classes/levels/minigames/repair/FixScannerLayer.h"
#include "Classes/utils/NumberText.h"
#include "tests/autoplay/PlayTest.h"

namespace {

constexpr const char* kScanSound = "sounds/0008/scan.mp3";
constexpr const char* kWrongSound = "sounds/public/wrong_chose.mp3";
constexpr const char* kPickedSound = "sounds/public/tools_picked.mp3";

int figuresOn(const Armature& armature, const std::string& bone) {
  // The figures may be padded on the left, so "  7" gives 7. The text needs at least one character
  // that is not a space, because substr throws when the search finds none.
  const std::string& text = dynamic_cast<TextWidget&>(*armature.bone(bone)->displayNode()).text();
  return parseInt(text.substr(text.find_first_not_of(' ')));
}

class Level2Test : public PlayTest {
 protected:
  Armature& counter() const { return *level->getModelArmature(); }
  Bone& product() const { return *counter().childNamed<Armature>("conveyor")->bone("product"); }
  Rect laser() const { return boxOf(*counter().childNamed<Armature>("barcodescanner_laser")->bone("laser")); }

  void awaitProduct() {
    // The bone has no display node until a product lies on the belt, nor while one is in the
    // player's hand.
    ASSERT_TRUE(playUntil(*level, [&] { return product().displayNode() != nullptr; }));
    advance(1.5f);
  }

  // Takes the product into the laser from its left edge, and on for that many points.
  void drawIntoLaser(float points) {
    const Vec2 edge = laser().at({0, 0.5f});
    press(::centreOf(product()));
    // Stopping one point short of the edge makes the last slide cover exactly the given distance:
    // with 35 it runs from 1 point before the edge to 34 points past it.
    slide(edge - Vec2{1, 0});
    slide(edge + Vec2{points - 1, 0});
  }

  Ref<Level2> level = enterLevel<Level2>(2);
};

TEST_F(Level2Test, ItsMovingThingsStandInTurnFromZ100) {
  const char* const parts[] = {"conveyor",    "barcodescanner_bad", "shoppingbag",         "lid",
                               "receipt_bad", "light_bad",          "barcodescanner_laser"};
  for (int i = 0; i < std::ssize(parts); ++i) {
    SCOPED_TRACE(parts[i]);
    const auto* part = counter().childNamed<Armature>(parts[i]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->z(), 100 + i);
  }
}

// The list is indexed by finished steps: the first two pay nothing, and from the third on each
// adds 50.
TEST_F(Level2Test, ScoresFromTheThirdStepOn) {
  int steps = 0;
  for (const int hearts : {0, 0, 50, 100, 150}) {
    ++steps;
    ASSERT_TRUE(playUntil(*level, [&] { return level->getFinishCount() == steps; }));
    EXPECT_EQ(level->getLevelScore(), hearts) << steps << " steps";
  }
}

TEST_F(Level2Test, ACancelledProductGoesBackAndItsWayThroughTheLaserStillCounts) {
  awaitProduct();
  // Read before the press, which empties the bone; the same index afterwards shows that the same
  // product came back.
  const int kind = product().displayIndex();
  const int scans = sounds.timesPlayed(kScanSound);
  drawIntoLaser(100);
  cancel();
  EXPECT_EQ(product().displayIndex(), kind);
  EXPECT_EQ(sounds.timesPlayed(kScanSound), scans);

  // 100 points alone did not scan. These 35 do, so the distance covered before the cancel must
  // have been kept.
  drawIntoLaser(35);
  EXPECT_EQ(sounds.timesPlayed(kScanSound), scans + 1);
  cancel();
  EXPECT_EQ(product().displayNode(), nullptr) << "a scanned product is out of the player's hand";
}

TEST_F(Level2Test, ASecondFingerNeitherScansNorDropsTheProduct) {
  awaitProduct();
  const int scans = sounds.timesPlayed(kScanSound);
  press(::centreOf(product()), 1);
  // This drag uses the default finger, while finger 1 holds the product. The bone staying empty
  // shows that the product is still in hand, since a dropped one would be back on the belt.
  drag(laser().at({0.05f, 0.5f}), laser().at({0.95f, 0.5f}));
  EXPECT_EQ(sounds.timesPlayed(kScanSound), scans);
  EXPECT_EQ(product().displayNode(), nullptr);
}

TEST_F(Level2Test, BillsTheSumOfEightDifferentProducts) {
  // Indexed by the product bone's display index.
  constexpr int kPrices[] = {0, 2, 3, 4, 3, 4, 3, 4, 3, 5, 1, 2, 5, 3, 2, 4, 3};
  std::set<int> kinds;
  int sum = 0;
  for (int count = 0; count < 8; ++count) {
    awaitProduct();
    // The display alternates between the sum so far and the price of the product just scanned. If
    // the first two cost 2 and 3, it reads 0, then 2, again 2, then 3, and 5 when the third
    // arrives.
    EXPECT_EQ(figuresOn(counter(), "price_pos"), sum);
    const int kind = product().displayIndex();
    drawIntoLaser(140);
    release(laser().centre());
    EXPECT_EQ(figuresOn(counter(), "price_pos"), kPrices[kind]);
    kinds.insert(kind);
    sum += kPrices[kind];
  }
  // A set drops duplicates, so eight entries mean that no product came twice.
  EXPECT_EQ(kinds.size(), 8);
  ASSERT_TRUE(playUntil(*level, [&] { return topmost<SettleAccountsLayer>(*level) != nullptr; }));
  EXPECT_EQ(figuresOn(*topmost<SettleAccountsLayer>(*level)->getMainArmature(), "money_display"), sum);
}

template <class Popup>
class CheckOutPopupTest : public PlayTest {
 protected:
  CheckOutPopupTest() {
    // No level is entered here, so the armature files of the second list are loaded by hand, and
    // before create(), which builds the popup from them.
    for (const std::string& file : LEVEL_RESOURCE_LISTS.levels.at(1)) armatures().load(file);
    popup = show(Popup::create());
    advance(1.5f);
  }

  Bone& bone(const std::string& name) const { return *popup->getMainArmature()->bone(name); }
  Vec2 at(const std::string& name) const { return ::centreOf(bone(name)); }

  Ref<Popup> popup;
};

class SettleAccountsTest : public CheckOutPopupTest<SettleAccountsLayer> {
 protected:
  SettleAccountsTest() { popup->setTotalMoney(7); }

  // Pays with finger 2, so that a test can hold another note with finger 1 at the same time.
  void pay(const std::string& note) { drag(at(note), at(note + "_target"), 2); }
  int shown() const { return figuresOn(*popup->getMainArmature(), "money_display"); }
};

TEST_F(SettleAccountsTest, RefusesANoteAboveWhatIsUnpaidWhileTheDisplayStillCounts) {
  pay("money_5");
  // Only 2 of the 7 are unpaid by now, yet the display still shows 5 or more. A refusal of the
  // second 5 must therefore rest on the real remainder and not on the figures shown.
  ASSERT_GE(shown(), 5);
  pay("money_5");
  EXPECT_EQ(sounds.timesPlayed(kWrongSound), 1);

  pay("money_2");
  tap(at("btnClose"));
  EXPECT_TRUE(popup->isOpen()) << "it cannot be closed once the bill is covered";
  EXPECT_FALSE(popup->isCompleted());
  advance(0.8f);
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(popup->isCompleted());
}

TEST_F(SettleAccountsTest, ATouchOnTheCloseButtonAlsoReachesANoteBeneathIt) {
  Bone& note = bone("money_1");
  // Shifts the note by the gap between the two centres, which puts it right under the button.
  note.setPosition(note.position() + (at("btnClose") - at("money_1")));
  tap(at("btnClose"));
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(sounds.timesPlayed(kPickedSound), 2) << "the close button's, and the note's";
}

TEST_F(SettleAccountsTest, OneNoteIsInHandAtATimeAndACancelledOneFliesBack) {
  const size_t sprites = allShown<Sprite>(*popup).size();
  press(at("money_5"), 1);
  // Finger 1 still holds the 5, so this payment must change nothing, and the bill stays at 7.
  pay("money_2");
  cancel(1);
  advance(1);
  EXPECT_EQ(shown(), 7);
  EXPECT_EQ(allShown<Sprite>(*popup).size(), sprites);

  pay("money_2");
  advance(1);
  EXPECT_EQ(shown(), 5);
}

class FixScannerTest : public CheckOutPopupTest<FixScannerLayer> {
 protected:
  // 1 while the part is in its place, 0 once it is off or in the player's hand.
  int look(const std::string& part) const { return bone("touchtarget_" + part).displayIndex(); }
  void throwAway(const std::string& part) {
    drag(at("touchtarget_" + part), ::centreOf(*armatureShowing(*popup, "ashbin")->bone("ashbin")));
  }
};

TEST_F(FixScannerTest, TheShadeComesOffFirstAndAPartThatMissesTheBinGoesBack) {
  throwAway("bulb_left");
  EXPECT_EQ(look("lampshade"), 0);
  EXPECT_EQ(look("bulb_left"), 1);

  press(at("touchtarget_bulb_left"));
  EXPECT_EQ(look("bulb_left"), 0);
  cancel();
  EXPECT_EQ(look("bulb_left"), 1);
}

TEST_F(FixScannerTest, TheNewShadeWaitsForBothBulbs) {
  // The shade has to go first, because the bulbs cannot be taken out while it is on.
  for (const char* part : {"lampshade", "bulb_right", "bulb_left"}) throwAway(part);
  drag(at("tool_bulb_2"), at("touchtarget_bulb_right"));
  EXPECT_EQ(bone("bulb_right_light").displayIndex(), 1);
  EXPECT_EQ(bone("bulb_left_light").displayIndex(), 0);

  drag(at("tool_lampshade"), at("touchtarget_lampshade"));
  EXPECT_EQ(sounds.timesPlayed(kWrongSound), 1);
  EXPECT_EQ(look("lampshade"), 0);
}

using CleanConveyorTest = CheckOutPopupTest<CleanConveyorLayer>;

TEST_F(CleanConveyorTest, TheTowelTakesOnlyASprayedSpillAndItsFoamWithIt) {
  const auto rubSpill = [this] { perform(rub("rub", at("tool_pos_2"), at("blot_4"), {20, 20}, 70)); };
  // The spill is still dry, so the rubbing must leave it fully opaque.
  rubSpill();
  EXPECT_EQ(bone("blot_4").displayNode()->opacity(), kOpaque);

  drag(at("tool_pos_1"), at("blot_4"));
  advance(1);
  EXPECT_EQ(bone("water_blot_4").displayNode()->opacity(), kOpaque);
  rubSpill();
  EXPECT_EQ(bone("blot_4").displayNode()->opacity(), 0);
  EXPECT_EQ(bone("water_blot_4").displayNode()->opacity(), 0);
}

}  // namespace
