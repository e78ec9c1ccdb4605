// Level 5: the player decorates the shop for its opening party, with a poster, cakes, figures and a card of
// their own drawing, and takes a photo of it. The tools work in any order, and again and again.
#pragma once

#include "Classes/levels/LevelScript.h"

class CakeSelectUILayer;
class PhotoStep;
class SecondSignatureLayer;

class Level5 final : public LevelScript {
 public:
  static Ref<Level5> create() { return make<Level5>(); }

  Level5();

  bool init() override;
  void setGameFinish() override;

  // Oldest first.
  const std::vector<Ref<Node>>& getFigures() const { return figureLayer->children(); }
  bool isPhotoTaken() const;

  // Nothing in the game calls it: the small cakes are picked by the tool's own picker.
  static void showSmallCakeSelectLayer() {}

 private:
  bool initModel();
  // The scene's movements need no answer.
  static void onAnimationCallback(Armature& /*armature*/, MovementEvent /*event*/,
                                  const std::string& /*movement*/) {}
  bool initChooseItemLayer();
  void initPhotoStep();

  void uiButtonCallback(Widget& sender, TouchPhase phase) override;
  void onToolTouchBegan(SpaTool& tool, Vec2 location) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  bool isPicking() const;

  void flyOntoBone(const Node& item, Bone& bone, Callback<void()> landed = {});
  bool onPosterSelected(Node& item);
  void onPosterConfirmed();

  void showBigCakeSelectLayer();
  void onBigCakeSelected(Node& item);
  bool onSmallCakeSelected(Node& item);
  void onSmallCakeConfirmed();

  bool onDecorationSelected(Node& item);
  void addDecoration(Vec2 worldPoint, int index);

  void showSecondSignatureLayer();
  void onSignatureDone(const Ref<Sprite>& drawing);

  void onAllStepsDone() override;

  Ref<Layer> modelLayer = Layer::create();  // the scene and the card
  Ref<Layer> figureLayer = Layer::create();
  Ref<ChooseItemLayer> posterChooser;
  Ref<ChooseItemLayer> figureChooser;
  Ref<ChooseItemLayer> smallCakeChooser;
  Ref<CakeSelectUILayer> cakeSelectUILayer;  // while it is open
  Ref<SecondSignatureLayer> secondSignatureLayer;
  Ref<Sprite> signatureSprite;
  Ref<PhotoStep> photoStep;
  Bone* currentSmallCakeBone = nullptr;
};
