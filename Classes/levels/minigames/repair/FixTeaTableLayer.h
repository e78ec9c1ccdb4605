// Mending the tea table: its four broken-off parts go back into their places, and tea is served.
#pragma once

#include "Classes/levels/minigames/repair/ReassemblyPopup.h"

class FixTeaTableLayer final : public ReassemblyPopup {
 public:
  static Ref<FixTeaTableLayer> create() { return make<FixTeaTableLayer>(); }

  FixTeaTableLayer();

  // A turning hand over the table, and the swipe that resumes it, which takes every touch until it comes.
  using PopupFrame::hintRotate;
  using PopupFrame::startGestureRecognize;

 private:
  void onAllPartsPlaced() override;
  void gameComplete();
};
