// The town from which the player picks a level. It also pays the hearts that a level left behind.
#pragma once

#include "Classes/levels/FoldOutButtons.h"
#include "Classes/libs/studio_extends/StudioLayer.h"
#include "engine/ui/Text.h"

class MapScene final : public StudioLayer {
 public:
  static Ref<Scene> createScene() { return Scene::createWith(create()); }
  static Ref<Scene> createScene2NextLevel() { return createScene(); }
  static Ref<MapScene> create() { return make<MapScene>(); }

  MapScene();

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void unfoldButtons() { foldableButtons.unfold(); }
  void foldButtons() { foldableButtons.fold(); }

  // Nothing in the game calls these, and the map has no level animation for its tick to play.
  static bool initUI() { return true; }
  static void markLastLevelReward() {}
  static void updateLevelAnimation(float /*seconds*/) {}

  // The armature "heart", playing its first movement at a world point.
  void playHeartAnimationAt(Vec2 worldPoint, Armature::MovementCallback movementHandler);

 private:
  void initButtons();
  void initMapRole();
  void reloadLevelButtons();
  void reloadHeartButton(int levelNumber);
  static void playRotateAction(Node& node);

  bool isListening() const;

  void levelBtnClickedCallback(Widget& sender, TouchPhase phase);
  void levelBtnTouchAnimation(Widget& button);
  static void go2LevelScene(int levelIndex);

  void heartBtnClickedCallback(Widget& sender, TouchPhase phase);
  void addScoreAnimationOnUI(Vec2 worldPoint, int count);
  static void addLastLevelReward();
  void refreshHearts();
  void showBalance();

  void clickedCallback(Widget& sender, TouchPhase phase);
  void checkboxCallback(CheckBox& sender, CheckBoxEvent event);
  void askToReset();
  void askToGoHome();
  void offerFreeGifts();

  Text* totalHeartText = nullptr;
  bool clickable = true;  // until a level is picked
  Layout* mapBox = nullptr;
  FoldOutButtons foldableButtons;  // the map has none
  Ref<SpriteFrame> loadingImage;
};
