/*
 * Cooks three dishes and disturbs the cook at awkward moments. KitchenTest puts a popup into a
 * scene that counts the touches reaching it, and reach() lets the automatic player do the work up
 * to a named step, from where a test goes on by hand. Cooking leads to a decorating stage with a
 * picker, and closing that hands the food to gameCompleteCallback, which collects it in `foods`.
 * What has been picked or dropped shows in the display indices of the bones, so these are what the
 * tests mostly compare.
 */
#include <set>

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/cooking/MakeCupcakeLayer.h"
#include "Classes/levels/minigames/cooking/MakeDonutLayer.h"
#include "Classes/levels/minigames/cooking/MakeMilkShakeLayer.h"
#include "Classes/levels/minigames/cooking/StirPasteLayer.h"
#include "tests/autoplay/Decorating.h"
#include "tests/autoplay/PlayTest.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// The knife's swipes start here and run 100 to the right.
constexpr Vec2 kWindow{320, 760};

// The popup's class is a parameter so that `popup` keeps its exact type and the tests can call
// what one kind alone offers.
template <class Popup>
class KitchenTest : public PlayTest {
 protected:
  KitchenTest() {
    for (const std::string& file : kKitchenFiles) armatures().load(file);
    for (const char* file : {"levels/level8/Shake.ExportJson", "levels/level8/Shake_decorate.ExportJson"})
      armatures().load(file);
    // The count has already been raised when it is compared with 0, so the listener returns true
    // and takes each touch that gets past the popup.
    scene().listen(TouchListener{.onBegan = [this](const Touch&) { return ++touchesBehind > 0; }});
    popup = Popup::create();
    popup->gameCompleteCallback = [this](const Ref<QVArmature>& food) { foods.push_back(food); };
    popup->showInNode(scene(), 1);
  }

  // Plays until that step is next, and all has come to rest.
  void reach(const std::string& stepName) {
    // playPopup() is used here to ask for the next move without making it, and it may have none
    // for the moment, hence the test of `next`. A failed ASSERT leaves this function alone; the
    // calling test goes on.
    ASSERT_TRUE(playUntil(*popup, [&] {
      const Move next = playPopup(*popup);
      return next && next->name.starts_with(stepName);
    }));
    advance(1);
  }

  // Of the topmost armature that shows the bone `beside`.
  Bone& boneOf(const std::string& beside, const std::string& name) const {
    return *armatureShowing(*popup, beside)->bone(name);
  }
  Bone& bone(const std::string& name) const { return boneOf(name, name); }
  void tapClose() { tap(::centreOf(*popup->getCloseBone())); }
  // Tags count from 1 and the list from 0, so item 2 is found at index 1.
  void tapItem(int tag) { tap(::centreOf(*popup->getPicker()->getItems().at(tag - 1))); }

  Ref<Popup> popup;
  std::vector<Ref<QVArmature>> foods;
  int touchesBehind = 0;
};

class CupcakeTest : public KitchenTest<MakeCupcakeLayer> {
 protected:
  Vec2 cup(int number) const { return ::centreOf(bone("cup_in_" + std::to_string(number))); }
  Vec2 dish() const { return ::centreOf(bone("dish")); }

  std::vector<int> cupcakesShowing(const std::string& boneName) const {
    std::vector<int> displays;
    // A cupcake is taken to be on show while its cake_dome is in movement. findBone() is asked
    // first because other armatures, such as the dish, need not have that bone.
    for (const Armature* cupcake : allShown<Armature>(*popup)) {
      if (cupcake->findBone("cake_dome") && cupcake->bone("cake_dome")->isInMovement()) {
        displays.push_back(cupcake->bone(boneName)->displayIndex());
      }
    }
    return displays;
  }
};

using DonutTest = KitchenTest<MakeDonutLayer>;

class MilkShakeTest : public KitchenTest<MakeMilkShakeLayer> {
 protected:
  const Armature& shake() const { return *popup->getMainArmature(); }
  // The recipe's step is the index of the movement the shake is in, which is what constants such
  // as kWaitForJuicer are compared with.
  int step() const { return shake().movementIndex(); }
  void tapBone(const std::string& name) { tap(::centreOf(*shake().bone(name))); }
  void tapFruit(int fruit) {
    // The fruit must be among the choices, because the result of the search is dereferenced
    // unchecked.
    tap(::centreOf(**std::ranges::find(popup->getChoices(), fruit, &Bone::displayIndex)));
  }
  static std::vector<int> fruitsOn(const std::vector<Bone*>& bones) {
    std::vector<int> fruits;
    for (const Bone* bone : bones) fruits.push_back(bone->displayIndex());
    return fruits;
  }
  int wrongChoices() const { return sounds.timesPlayed(kWrongChoiceSound); }
};

// ---- The batter

TEST_F(CupcakeTest, IngredientsGoInInAnyOrderAndTheSpoonWaitsForTheLastToLand) {
  reach("carry tool_1");
  const StirPasteLayer& batter = *topmost<StirPasteLayer>(*popup);
  EXPECT_EQ(batter.getCloseBone(), nullptr);
  for (const int index : {3, 0, 4, 2, 1}) perform(carryTool(*batter.getTools()[index]));
  // The spoon is not among the tools yet. It joins them at the back when the last ingredient has
  // landed.
  EXPECT_EQ(batter.getTools().size(), 5u);

  advance(0.3f);
  // Tool 1 was carried last, so its use armature is still busy at this moment. A tap on it is
  // refused.
  tap(::centreOf(*batter.getTools()[1]->getUseArmature()->bone("sugar")));
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound), 1);
  advance(1.5f);
  EXPECT_EQ(batter.getTools().back()->name(), "spoon");
  for (const char* place : {"bowl_flour", "bowl_sugar", "bowl_milk", "bowl_egg", "bowl_stir"}) {
    EXPECT_EQ(bone(place).displayIndex(), 1) << place;
    EXPECT_EQ(bone(place).opacity(), kOpaque) << place;
  }
}

TEST_F(CupcakeTest, TheBatterChangesEveryTwentySixMovesHoweverOftenTheSpoonIsPutDown) {
  reach("rub spoon");
  const SpaTool& spoon = *topmost<StirPasteLayer>(*popup)->getTools().back();
  const auto stir = [&](int moves) {
    // The offset leads from the finger to the point where the tool acts. Taking it away puts that
    // point, and not the finger, in the middle of the bowl.
    const Vec2 inBowl = spoon.getBoneRect("bowl_area").centre() - spoon.actingOffset();
    press(gripOn(spoon).value());
    // Slide 0 brings the spoon in, and the others go to and fro by 10, so stir(5) makes six slides
    // but five moves in the bowl. The release is at the last slide's place and adds no move.
    for (int move = 0; move <= moves; ++move) slide(inBowl + Vec2{move % 2 * 10.f, 0});
    release(inBowl + Vec2{moves % 2 * 10.f, 0});
    advance(0.2f);
  };
  // 20 + 5 = 25 moves leave the batter as it is, and the next one makes 26. The count must outlast
  // each putting down of the spoon.
  stir(20);
  stir(5);
  EXPECT_EQ(bone("bowl_stir").displayIndex(), 1);
  stir(1);
  EXPECT_EQ(bone("bowl_stir").displayIndex(), 2);
}

// ---- Cupcakes

TEST_F(CupcakeTest, ACupcakeThatIsLetGoOrCancelledGoesBackToItsCup) {
  reach("lift cupcake 1");
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled);
    press(cup(2));
    press(cup(3), 1);
    EXPECT_EQ(cupcakesShowing("cup").size(), 1u) << "a second finger lifts nothing";
    release(cup(3), 1);
    cancelled ? cancel() : release(cup(2));
    EXPECT_THAT(cupcakesShowing("cup"), IsEmpty());
    EXPECT_EQ(bone("cup_in_2").displayIndex(), 2);
  }
  // The two failed lifts must leave the game playable, with all four cupcakes there at the end.
  ASSERT_TRUE(playUntil(*popup, [&] { return popup->isCompleted(); }));
  EXPECT_THAT(cupcakesShowing("cup"), ElementsAre(6, 6, 6, 6));
}

TEST_F(CupcakeTest, ACupcakeLandsOnADishThatHasBeenHandedOver) {
  reach("lift cupcake 3");
  drag(cup(3), dish());
  // The fourth cupcake sets off just before the food is handed over, so it is still in the air
  // when the picker is closed.
  advance(0.2f);
  drag(cup(4), dish());
  ASSERT_TRUE(playUntil(*popup, [&] { return popup->isDecorating(); }));
  tapClose();
  ASSERT_EQ(foods.size(), 1u);
  // One is for the dish itself and three are for the cupcakes that have landed.
  ASSERT_EQ(allShown<QVArmature>(*foods[0]).size(), 1u + 3);

  // The dish is moved far aside while the last cupcake is flying. The cupcake must land on it all
  // the same, and all five armatures must be near the dish where it is now.
  foods[0]->setPosition({1000, 0});
  advance(0.5f);
  const std::vector<QVArmature*> served = allShown<QVArmature>(*foods[0]);
  ASSERT_EQ(served.size(), 1u + 4);
  for (const QVArmature* each : served) EXPECT_LT(distance(each->toWorld({}), dish()), 250);
}

// ---- Decorating

TEST_F(CupcakeTest, AnItemChangesEveryCupcakeWhenItLandsAndThePickerStaysUntilThePopupGoes) {
  reach("choose cakecream");
  tapItem(2);
  tapItem(3);
  // Nothing has changed yet, because a choice takes effect when the item lands and not when it is
  // tapped. Item 3, the later of the two, is what remains.
  EXPECT_THAT(cupcakesShowing("cakecream"), Each(0));
  tapClose();
  advance(0.6f);
  EXPECT_THAT(cupcakesShowing("cakecream"), ElementsAre(3, 3, 3, 3));

  tapItem(1);
  // The picker still works after the first closing, but closing it again must not hand the food
  // over a second time.
  tapClose();
  advance(0.6f);
  EXPECT_EQ(foods.size(), 1u);
  EXPECT_THAT(cupcakesShowing("cakecream"), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(cupcakesShowing("cup"), Each(0));
}

TEST_F(DonutTest, EachItemOfEachCategoryHasItsPictureAndItsPlaceOnTheFood) {
  reach("choose donut_cream");
  SecondSelectUILayer& picker = *popup->getPicker();
  for (Button* category : picker.getCategories()) {
    tap(::centreOf(*category));
    // A category that has just been tapped starts scrolled to its far end and has slid back to 0
    // within 0.8 s.
    EXPECT_EQ(picker.getScrollView()->offset().x, picker.getScrollView()->minOffset().x);
    advance(0.8f);
    EXPECT_EQ(picker.getScrollView()->offset().x, 0);

    const Bone& decorated = bone(popup->getDecorations().bones.at(category->tag() - 1));
    // There is one display more than there are items, because 0 is the undecorated look. Item 2
    // therefore shows display 2, with no shift.
    EXPECT_EQ(decorated.displayCount(), std::ssize(picker.getItems()) + 1);
    for (const Button* item : picker.getItems()) {
      EXPECT_THAT(item->picture()->name,
                  testing::HasSubstr(formatText("btn_donut_%d_item_%d", category->tag(), item->tag())));
    }
    tapItem(2);
    advance(0.6f);
    EXPECT_EQ(decorated.displayIndex(), 2);
  }
}

// ---- The donut

TEST_F(DonutTest, TheKnifeTakesEveryTouchButNoSwipeWhileItsPopupIsHiddenOrGone) {
  reach("cut the donut");
  tapClose();
  EXPECT_TRUE(popup->isOpen()) << "the close bone waits for the swipe";
  // The popup kept the tap to itself although its close bone did nothing.
  EXPECT_EQ(touchesBehind, 0);
  popup->hide();
  advance(1);
  // While the popup is hidden, each swipe falls through to the scene. None may cut the donut, so
  // the popup still waits for its swipe when it is shown again.
  drag(kWindow, kWindow + Vec2{100, 0});
  advance(1);
  drag(kWindow, kWindow + Vec2{100, 0});
  EXPECT_EQ(touchesBehind, 2);
  popup->show();
  advance(1);
  EXPECT_TRUE(popup->isWaitingForSwipe());

  // The fixture's Ref keeps the popup alive after its removal, so a listener left behind could
  // still cut. The silent sound shows that none did.
  popup->removeFromParent();
  drag(kWindow, kWindow + Vec2{100, 0});
  EXPECT_EQ(touchesBehind, 3);
  EXPECT_EQ(sounds.timesPlayed("sounds/0008/getdount.mp3"), 0);
}

TEST_F(DonutTest, ADonutThatIsDroppedIsBackWhereItCameFrom) {
  // Moves the clamp to the donut, checks that the source changes its look as the donut is lifted,
  // then cancels the touch. The source must have its old look back at once, before any time
  // passes.
  const auto pickUpAndDrop = [&](const Bone& source, int displayAfterwards) {
    const SpaTool& clamp = *popup->getTools().back();
    press(gripOn(clamp).value());
    slide(::centreOf(source) - clamp.actingOffset());
    EXPECT_NE(source.displayIndex(), displayAfterwards);
    cancel();
    EXPECT_EQ(source.displayIndex(), displayAfterwards);
    advance(0.2f);
  };
  reach("carry the donut to fryer_donut");
  pickUpAndDrop(bone("paste4"), 1);
  reach("carry the donut to donut_in_plate");
  EXPECT_THAT(sounds.loopingEffects(), IsEmpty());
  pickUpAndDrop(boneOf("fryer", "fryer_donut"), 3);
  pickUpAndDrop(boneOf("fryer", "fryer_donut"), 3);
  EXPECT_TRUE(playUntil(*popup, [&] { return popup->isCompleted(); }));
  // The donut has been lifted out of the fryer and dropped back twice, yet it must not be fried
  // again.
  EXPECT_EQ(sounds.timesPlayed("sounds/0008/fry.mp3"), 1);
}

TEST_F(DonutTest, ThePinShrinksBeforeItHidesAndTheDonutCanBeDressedBeforeItsStage) {
  constexpr int kEnoughRolls = 600;  // one move in three rolls the dough on
  reach("rub truncheon");
  // Both are chosen long before there is a donut to dress. They must be kept until the product is
  // shown in its decorating stage.
  popup->onCreamSelected(2);
  popup->onFruitSelected(4);
  const SpaTool& pin = *popup->getTools().front();
  const Vec2 onDough = pin.getBoneRect("paste3").centre() - pin.actingOffset();
  press(gripOn(pin).value());
  // The limit ends the loop if the dough never gets done, so that the ASSERT below fails instead
  // of the test hanging.
  for (int move = 0; pin.getBoneRectCount() > 0 && move < kEnoughRolls; ++move) {
    slide(onDough + Vec2{move % 2 * 12.f, 0});
  }
  ASSERT_EQ(pin.getBoneRectCount(), 0);
  release(onDough);
  EXPECT_TRUE(pin.isVisible()) << "it shrinks first";
  advance(0.3f);
  EXPECT_FALSE(pin.isVisible());

  ASSERT_TRUE(playUntil(*popup, [&] { return popup->isDecorating(); }));
  EXPECT_EQ(popup->getProduct()->bone("donut_cream")->displayIndex(), 2);
  EXPECT_EQ(popup->getProduct()->bone("donut_fruit")->displayIndex(), 4);
}

// ---- The milkshake

TEST_F(MilkShakeTest, TheJuicerTakesItsThreeFruitsInTurnAndTheLastOneColoursTheJuice) {
  const std::vector<int> wanted = fruitsOn(popup->getTargets());
  ASSERT_EQ(std::set(wanted.begin(), wanted.end()).size(), 3u);
  EXPECT_THAT(fruitsOn(popup->getChoices()), UnorderedElementsAre(0, 1, 2, 3, 4, 5));
  // Ends as the lowest fruit that is not wished for. With wishes 0, 1 and 2 it is 3, which is also
  // the highest it can be.
  int unwanted = 0;
  while (std::ranges::count(wanted, unwanted)) ++unwanted;

  advance(1);
  for (const char* early : {"milkbox", "cream"}) tapBone(early);
  tapFruit(wanted[0]);
  EXPECT_EQ(step(), MakeMilkShakeLayer::kWaitForJuicer);
  EXPECT_EQ(sounds.timesPlayed(kPickedSound), 0) << "nothing answers before its turn";
  EXPECT_EQ(wrongChoices(), 0);

  tapBone("juicer4");
  tapFruit(wanted[0]);
  EXPECT_EQ(popup->getTargets().size(), 3u) << "no fruit goes in while the jar is still opening";
  advance(1.5f);
  ASSERT_FALSE(shake().isPlaying());
  tapFruit(unwanted);
  EXPECT_EQ(wrongChoices(), 1);
  tapFruit(wanted[0]);
  EXPECT_EQ(popup->getTargets().size(), 2u);
  advance(1);
  tapFruit(wanted[0]);
  EXPECT_EQ(wrongChoices(), 2) << "a fruit already given is not wanted again";
  EXPECT_EQ(popup->getTargets().size(), 2u);
  // The fruits go in as first, third, second. The wish in the middle is the last to go in and
  // decides the colour, so a juice that followed the order of the wishes would be found out.
  tapFruit(wanted[2]);
  advance(1);
  tapFruit(wanted[1]);
  EXPECT_THAT(popup->getTargets(), IsEmpty());

  // The index is the fruit and the value is the display of its juice. If the last fruit is 4, the
  // glass and the finished product must both show 2.
  constexpr std::array kJuiceOfFruit{1, 3, 0, 3, 2, 1};
  ASSERT_TRUE(playUntil(*popup, [&] { return step() == MakeMilkShakeLayer::kWaitForButton; }));
  EXPECT_EQ(shake().bone("glass_juice")->displayIndex(), kJuiceOfFruit.at(wanted[1]));

  ASSERT_TRUE(playUntil(*popup, [&] { return popup->isDecorating(); }));
  EXPECT_EQ(popup->getProduct()->bone("juice_color")->displayIndex(), kJuiceOfFruit.at(wanted[1]));
  // The count is taken anew because refusals have gone before, and this one tap is to be measured
  // alone.
  const int before = wrongChoices();
  tapFruit(unwanted);
  EXPECT_EQ(wrongChoices(), before + 1) << "the fruit are still offered while the glass is decorated";
}

}  // namespace
