// The first screen of the game: Ivy in front of her shop, the logo, and the way to the map.
#pragma once

#include "Classes/libs/studio_extends/StudioLayer.h"

class PWLMoreGameButton;

class HomeScene final : public StudioLayer {
 public:
  static Ref<Scene> createScene() { return Scene::createWith(create()); }
  static Ref<HomeScene> create() { return make<HomeScene>(); }

  HomeScene();
  ~HomeScene() override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  // Asks whether to quit.
  bool onBackKeyDown() override;

 private:
  bool addMoreGameButton();
  bool addArmatures();
  Armature* addArmature(const std::string& name, Vec2 fromCentre = {});
  void onGirlMovementComplete(const std::string& movement);
  void addAllUIEvent(Node* widget);

  // The intro.
  void afterLoading(Node* cover);

  bool isListening() const { return clickable && !covered; }
  void clickCallback(Widget& sender, TouchPhase phase);
  static void clickedMoreGameButton();
  void askToReset();

  void playExitAnimation(Widget& playButton);
  void onEnterMapScene();

  bool clickable = false;  // off during the intro, under a dialog and on the way out
  bool covered = false;    // by a loading cover, which can come and go at any of those times
  Armature* logoArmature = nullptr;
  Armature* girlArmature = nullptr;
  Armature* doorArmature = nullptr;
  Subscription loadingListener;
  Ref<PWLMoreGameButton> moreGameButton;
  Ref<SpriteFrame> loadingImage;
};
