// Level 8, the snack counter. Five customers come one after another and each orders a food. The player makes
// it at one of three machines, and carries it from the counter to the customer's mouth.
#pragma once

#include "Classes/levels/LevelScript.h"
#include "Classes/levels/PhotoStep.h"
#include "engine/ui/LoadingBar.h"

class MakeCupcakeLayer;
class MakeDonutLayer;
class MakeMilkShakeLayer;

class Level8 final : public LevelScript {
 public:
  // The display that shows it in an order and on a sign, and the tag of the food itself.
  enum Food { kMilkShake = 1, kCupcake, kDonut };

  static Ref<Level8> create() { return make<Level8>(); }

  Level8();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void setGameFinish() override;

  Armature& getCustomer() const { return *customer; }
  bool hasOpenOrder() const { return orderIsOpen; }
  // On the counter or on its way there; null when there is none.
  QVArmature* getWaitingFood() const { return waitingFood.get(); }

 private:
  bool initModel();
  // The counter has no tool board.
  static bool initTools() { return true; }
  bool addMachine(const std::string& movement, Food food);
  void addToScene(const Ref<Node>& node, int z);
  void onTipsLayerClosed(CoverLayer* cover) override;
  void uiButtonCallback(Widget& sender, TouchPhase phase) override;
  void updateLoadingBarProgress();

  void showPopupFor(Food food);
  void showMakeCupcakeLayer();
  void showMakeDonutLayer();
  void showMakeMilkshakeLayer();
  void onMakeCupcakeDone(const Ref<QVArmature>& food) { onFoodMakeDone(food, kCupcake); }
  void onMakeDonutDone(const Ref<QVArmature>& food) { onFoodMakeDone(food, kDonut); }
  void onMakeMilkShakeDone(const Ref<QVArmature>& food) { onFoodMakeDone(food, kMilkShake); }
  void onFoodMakeDone(const Ref<QVArmature>& food, Food kind);
  void playArrivalEffect(Vec2 place);
  void readyForServing(QVArmature& food);
  void onFoodCarried(Vec2 finger);
  bool moveFoodToCustomerCheck(Vec2 point) const;
  bool checkIfCustomerNeedThisFood(int kind) const;
  void clearCounter();

  void customerAppear();
  void customerOrderFood();
  void onCustomerGetRightFood();
  void onCustomerGetWrongFood();
  void answer(int display);
  void onAnimationCallback(MovementEvent event, const std::string& movement);
  void customerLeave();

  Ref<Layer> sceneLayer = Layer::create();  // what a photo shows, with the background and the waiting food
  Ref<Armature> cook;
  Ref<Armature> customer;
  Ref<PhotoStep> photoStep;
  LoadingBar* progressBar = nullptr;

  PopupSlot<MakeCupcakeLayer> cupcakeLayer;
  PopupSlot<MakeDonutLayer> donutLayer;
  PopupSlot<MakeMilkShakeLayer> milkShakeLayer;
  Ref<QVArmature> waitingFood;

  std::vector<int> orders;   // still to serve, the present customer's first
  std::string customerName;  // the start of the name of each of her movements
  bool orderIsOpen = false;  // from her order to her answer
};
