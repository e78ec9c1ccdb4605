// The juicer's popup. The player gives the blender the three fruits that it shows, adds milk, switches it on
// and tops the glass with cream. Where the game stands is told by the movement of its armature alone.
#pragma once

#include "Classes/levels/minigames/cooking/FoodPopup.h"

class MakeMilkShakeLayer final : public FoodPopup {
 public:
  // The movements of the armature, by index.
  enum Step {
    kWaitForJuicer = 1,
    kTakeFruit,  // pauses for the first two fruits, and ends for the third
    kAddLastFruit,
    kWaitForMilk,
    kAddMilk,
    kCloseLid,
    kWaitForButton,
    kStir,
    kOpenLid,
    kPourJuice,
    kPutJarBack,
    kAddCream,
    kPutCreamBack,
    kComplete,
    kWaitForCream,
    kClearAway,
  };

  static Ref<MakeMilkShakeLayer> create() { return make<MakeMilkShakeLayer>(); }

  MakeMilkShakeLayer();

  bool init() override;

  // The bones of the fruits that are still wanted, and of all that are on offer. A fruit is a display index.
  const std::vector<Bone*>& getTargets() const { return targets; }
  const std::vector<Bone*>& getChoices() const { return choices; }

  void onChangeMilkShakeCream(int item);
  void onChangeMilkShakeSucker(int item);
  void onChangeMilkShakeDecorate(int item);

 private:
  void initUI() override;
  std::vector<Bone*> layOutFruit(const std::string& bonePrefix, std::span<const int> fruits) const;
  void startGame() override;

  bool onTouchBegan(const Touch& touch) override;
  bool takesTap(Step waitingAt, const std::string& boneName, Vec2 point) const;
  void checkJuicerTouch(Vec2 point);
  void checkFruitTouch(Vec2 point);
  void checkMilkTouch(Vec2 point);
  void checkJuicerBtnTouch(Vec2 point);
  void checkIceCreamTouch(Vec2 point);

  void onFruitTouched(Bone& choice);
  void playJuicerAddFruitAnimation(int fruit);
  static void fruitTouchAnimation(Bone& bone, bool hide);

  void onStepComplete(Step step);
  int getColorIndex() const;
  void showDecorateMilkShake(int colour);
  void playLandingEffect(Vec2 worldPoint) override { playToolDoneEffectAt(worldPoint); }

  Ref<QVArmature> drink;
  std::vector<Bone*> choices;
  std::vector<Bone*> targets;
  int fruitsPut = 0;
  int m_iCurrentSelectFruitIndex = 0;
};
