// Making a donut: the batter is stirred, rolled flat and cut, and the ring is fried, put on a plate and
// decorated. The plate is what it hands over.
#pragma once

#include "Classes/levels/minigames/cooking/FoodPopup.h"

class MakeDonutLayer final : public FoodPopup {
 public:
  static Ref<MakeDonutLayer> create() { return make<MakeDonutLayer>(); }

  MakeDonutLayer();

  // Each changes the donut on the decorate plate at once, with no flight, as soon as the plate is made.
  void onCreamSelected(int index) { dressDonut(1, index); }
  void onDecorateSelected(int index) { dressDonut(2, index); }
  void onFruitSelected(int index) { dressDonut(3, index); }

  // Counts a finished tool. Nothing calls it: the popup ends when its plate is decorated.
  void setToolDone() { ++toolsDone; }

 private:
  enum Tool { RollingPin, Knife, Clamp };
  // Where the donut is, once it has been cut.
  enum class Donut { OnBoard, HeldRaw, InFryer, HeldFried, OnPlate };

  void initUI() override;
  void startMakeDonut();
  void startMakeDonutAnimation() { showBoard(true); }
  // Each flies in or out with its sound.
  void showBoard(bool show);
  void showFryer(bool show);
  void showPlate();
  void initTool();
  // An index beyond the tools is ignored.
  void showTool(int index, bool show);
  void dressDonut(int category, int display);

  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolLeaveRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  void roll();
  void placeKnife();
  void gestureCallBack() override;

  void onClampArrived();
  void aimClampAt(Armature& armature, const std::string& bone);
  void pickUp(int look, Armature& nextPlace, const std::string& bone);
  void putDown(Vec2 worldPoint, Callback<void()> done);
  void fry();
  void serve();
  void showDecoratePlate();

  Ref<Armature> board;
  Ref<Armature> fryer;
  Ref<Armature> plate;
  Ref<QVArmature> decoratePlate;
  Donut donut = Donut::OnBoard;
  int toolsDone = 0;
};
