// Finding what differs between two pictures of a dressing table. A target is a bone whose picture is clear
// until it is found, and the targets under one parent bone are found together. Its opener loads `kFiles`
// first.
#pragma once

#include <set>

#include "Classes/levels/minigames/MiniGamePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"

class MakeUpFindLayer final : public MiniGamePopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/find/SecondaryMenu_find.ExportJson"};

  static Ref<MakeUpFindLayer> create() { return make<MakeUpFindLayer>(); }

  MakeUpFindLayer();

  // Those that are neither found nor shown by the hint, in the rig's order.
  std::vector<Bone*> hiddenTargets() const;

  // Nothing calls it.
  static void onBeginHintClick() {}

 private:
  void initUI() override;
  void startGame() override { initTools(); }
  // The game has no tools: the player taps the picture.
  static void initTools() {}
  void initProgressBar();
  void showTipOn(const Bone& bone);

  bool onTouchBegan(const Touch& touch) override;
  bool checkTargetTouch(Vec2 worldPoint);
  void onTargetTouched(Bone& group);
  void addProgress();
  void tick(float /*seconds*/) override { updateLoadingBarProgress(); }
  void updateLoadingBarProgress();
  void gameComplete();

  void onHintClickTouched();
  void onTargetHint(Bone& group);

  // Opacity alone would not tell, because a fade takes its first step only after a moment.
  std::set<const Bone*> uncovered;
  int foundCount = 0;
  LoadingBar* progressBar = nullptr;
  Button* findButton = nullptr;
  Ref<ParticleSystem> tipParticles;
};
