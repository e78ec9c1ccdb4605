// Mending the tea table: its four broken-off parts go back into their places, and tea is served.
#pragma once

#include "Classes/levels/minigames/repair/ReassemblyPopup.h"

class FixTeaTableLayer final : public ReassemblyPopup {
 public:
  static Ref<FixTeaTableLayer> create() { return make<FixTeaTableLayer>(); }

  FixTeaTableLayer();

  // Shows a turning hand over the table, or takes it away.
  void hintRotate(bool show) { PopupFrame::hintRotate(show); }
  // Waits for a swipe, which resumes the armature and takes that hint away. Until then it takes every touch.
  void startGestureRecognize() {
    swipePrompt->await([this] { gestureCallBack(); });
  }

 private:
  void onAllPartsPlaced() override;
  void gameComplete();
};
