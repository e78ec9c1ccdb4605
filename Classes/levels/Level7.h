// Level 7: dressing up. Ivy's hair is combed, she gets an outfit, a hat and shoes, and a perfume is made and
// sprayed on her.
#pragma once

#include "Classes/levels/LevelScript.h"

class CombHairLayer;
class MakePerfumeLayer;

class Level7 final : public LevelScript {
 public:
  static Ref<Level7> create() { return make<Level7>(); }

  Level7();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Nothing in the game calls these.
  // Another way to do the first step, which the level itself does not offer.
  void showCombHairLayer();
  // A listener that claims every touch and passes it on.
  void initTouchEvent();
  void gameDone() { isGameDone = true; }

 private:
  bool initModel();
  void initMessyHair();
  bool initItemChooseLayers();
  void onTipsLayerClosed(CoverLayer* cover) override;
  // The dress-up has no progress bar to fill.
  static void updateLoadingBarProgress(float /*seconds*/) {}

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolTouchBegan(SpaTool& tool, Vec2 location) override;

  void combStrand(SpaTool& comb, const std::string& strandName);
  void onCombHairDone();

  bool onClothSelected(const Node& item);
  bool onHatSelected(const Node& item);
  bool onShoesSelected(const Node& item);
  void wear(std::string_view boneName, int display);
  void sparkleAt(std::string_view boneName);

  void showMakePerfumeLayer();
  void onMakePerfumeDone();
  void sprayPerfume(SpaTool& perfume, const std::string& hairName);
  void onSprayed(SpaTool& perfume);
  void playFinishEffect() override;

  Ref<Layer> modelLayer;  // holds the heroine
  Ref<ChooseItemLayer> hatChooser;
  Ref<ChooseItemLayer> clothChooser;
  Ref<ChooseItemLayer> shoesChooser;
  PopupSlot<MakePerfumeLayer> makePerfumeLayer;
  PopupSlot<CombHairLayer> combHairLayer;
  bool isGameDone = false;
};
