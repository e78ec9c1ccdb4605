// Baking cupcakes: the batter is stirred and poured into a mould, the mould goes into the oven, and the four
// cupcakes are lifted onto a dish and decorated. The dish is what it hands over.
#pragma once

#include "Classes/levels/minigames/cooking/FoodPopup.h"

class MakeCupcakeLayer final : public FoodPopup {
 public:
  static Ref<MakeCupcakeLayer> create() { return make<MakeCupcakeLayer>(); }

  MakeCupcakeLayer();

  // A turning hand over the bone "masca_bar", and the swipe that resumes the armature. The cupcakes need
  // neither.
  using PopupFrame::hintRotate;
  using PopupFrame::startGestureRecognize;
  // Counts a finished tool. Nothing calls it: the popup ends when its dish is decorated.
  void setToolDone() { ++toolsDone; }

 private:
  void initUI() override;

  void initTool();
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void pour(SpaTool& bowl, EffectId pouring);

  void openOven();
  void onMouldMoveIntoOven();
  void closeOven();
  void onBakeCupcakeDone();

  void bringDish();
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void liftFrom(Bone& cup);
  void addCupcakeOnDish(const Ref<Armature>& cupcake);
  void onCupcakeLanded(Armature& cupcake, Vec2 placeOnDish);

  std::vector<Ref<Armature>> armaturesToDecorate() const override { return dishCupcakes; }

  Ref<QVArmature> mould;
  Ref<Armature> oven;
  Ref<Armature> bakingMould;  // inside the oven
  Ref<Armature> bakedMould;
  Ref<QVArmature> dish;
  Ref<Armature> carriedCupcake;
  Bone* carriedFrom = nullptr;
  int toolsDone = 0;
  int cupcakesOnDish = 0;                   // with those that are still on their way
  std::vector<Ref<Armature>> dishCupcakes;  // those that have landed
};
