#include "Classes/levels/Level8.h"

#include <set>

#include "Classes/levels/minigames/cooking/MakeCupcakeLayer.h"
#include "Classes/levels/minigames/cooking/MakeDonutLayer.h"
#include "Classes/levels/minigames/cooking/MakeMilkShakeLayer.h"
#include "tests/autoplay/PlayTest.h"
#include "tests/autoplay/Serving.h"

namespace {

class Level8Test : public PlayTest {
 protected:
  // Until the first customer has ordered.
  void openTheCounter() {
    ASSERT_TRUE(playUntil(*level, [&] { return level->hasOpenOrder(); }));
  }

  // Taps the machine of that food and gives back its popup, once it is open.
  PopupFrame& openMachine(Level8::Food food) {
    perform(tapMachine("open", *level, food));
    advance(1.5f);
    PopupFrame* popup = nullptr;
    if (food == Level8::kMilkShake) popup = topmost<MakeMilkShakeLayer>(*level);
    if (food == Level8::kCupcake) popup = topmost<MakeCupcakeLayer>(*level);
    if (food == Level8::kDonut) popup = topmost<MakeDonutLayer>(*level);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  // Plays the popup until it has handed its food to the counter, and the food lies there.
  void makeFood(PopupFrame& popup) {
    ASSERT_TRUE(playUntil(popup, [&] { return level->getWaitingFood() != nullptr; }));
    advance(2);
  }

  // What the player has done to a popup so far, shown or hidden: the movement of each armature in it, and
  // the targets left to each tool.
  static std::string progressOf(const Node& node) {
    std::string progress;
    if (const auto* armature = dynamic_cast<const Armature*>(&node))
      progress += armature->movementName() + ";";
    if (const auto* tool = dynamic_cast<const SpaTool*>(&node)) {
      progress += formatText("%d %d %d;", tool->getBoneRectCount(), tool->isEnabled(), tool->isVisible());
    }
    for (const Ref<Node>& child : node.children()) progress += progressOf(*child);
    return progress;
  }

  Ref<Level8> level = enterLevel<Level8>(8);
};

TEST_F(Level8Test, FoodIsJudgedOnlyWhileItsCustomerWaitsAndOtherwiseGlidesBack) {
  openTheCounter();
  const Level8::Food wanted = orderedFood(*level);
  makeFood(openMachine(anotherFood(wanted)));
  perform(carryFoodToMouth("serve a wrong food", *level));
  ASSERT_FALSE(level->hasOpenOrder());

  // She answers, and stands still meanwhile, while the food she wants is made.
  level->getCustomer().pauseAnimation();
  makeFood(openMachine(wanted));
  const QVArmature* food = level->getWaitingFood();
  ASSERT_NE(food, nullptr);
  const Vec2 onTheCounter = food->position();
  perform(carryFoodToMouth("serve while she answers", *level));
  advance(1);
  EXPECT_EQ(level->getWaitingFood(), food);
  EXPECT_LT(distance(food->position(), onTheCounter), 1);
  EXPECT_EQ(level->getFinishCount(), 0);

  level->getCustomer().resumeAnimation();
  openTheCounter();
  perform(carryFoodToMouth("serve what she wants", *level));
  EXPECT_EQ(level->getWaitingFood(), nullptr);
  EXPECT_EQ(level->getFinishCount(), 1);
}

TEST_F(Level8Test, APopupHandsOverOneFoodHoweverOftenItsCloseBoneIsTapped) {
  openTheCounter();
  PopupFrame& popup = openMachine(Level8::kMilkShake);
  ASSERT_TRUE(playUntil(popup, [&] { return popup.isCompleted(); }));

  std::set<const QVArmature*> handedOver;
  for (int taps = 0; taps < 4; ++taps) {
    if (popup.getCloseBone()) tap(::centreOf(*popup.getCloseBone()));
    for (int frame = 0; frame < 20; ++frame, step()) handedOver.insert(level->getWaitingFood());
  }
  advance(3);
  handedOver.insert(level->getWaitingFood());
  handedOver.erase(nullptr);
  EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(Level8Test, ThreePopupsLeftHalfDoneEachGoOnWhereTheyWereAndTakeNoOthersTouches) {
  openTheCounter();
  std::vector<std::pair<PopupFrame*, std::string>> leftHalfDone;
  for (const Level8::Food food : {Level8::kMilkShake, Level8::kCupcake, Level8::kDonut}) {
    PopupFrame& popup = openMachine(food);
    for (int moves = 0, looks = 0; moves < 4 && looks < 100; ++looks, advance(0.5f)) {
      if (const Move move = playPopup(popup)) perform(move), ++moves;
    }
    perform(tapOn("close", popup.getCloseBone()));
    advance(1.5f);
    ASSERT_FALSE(popup.isShowing());
    leftHalfDone.emplace_back(&popup, progressOf(popup));
  }

  // Each is opened again and played to its end while the other two wait, hidden.
  for (size_t opened = 0; opened < leftHalfDone.size(); ++opened) {
    auto& [popup, progress] = leftHalfDone[opened];
    popup->show();
    advance(1.5f);
    EXPECT_EQ(progressOf(*popup), progress);
    ASSERT_TRUE(playUntil(*popup, [&] { return popup->isCompleted(); }));
    for (size_t other = opened + 1; other < leftHalfDone.size(); ++other) {
      EXPECT_EQ(progressOf(*leftHalfDone[other].first), leftHalfDone[other].second);
    }
    advance(3);
  }
}

}  // namespace
