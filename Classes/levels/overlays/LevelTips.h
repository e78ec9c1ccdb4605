// The picture card that opens a level and shows what it is about.
#pragma once

#include "Classes/widgets/CardLayer.h"

class LevelTips final : public CardLayer {
 public:
  // Empty when its layout has no close button.
  static Ref<LevelTips> create(int levelIndex) { return make<LevelTips>(levelIndex); }

  explicit LevelTips(int levelIndex) : levelIndex(levelIndex) {}

  bool init() override;
  void playExitAnim();
  // Lets a tap anywhere on the card close it.
  void initTouchListener();

  Callback<void()> tipsShownCallback;  // when it has dropped in
  Callback<void()> tipsExitCallback;   // when it starts to leave

 private:
  void onDroppedIn() override { tipsShownCallback(); }

  int levelIndex;
};
