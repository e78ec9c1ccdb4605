// A card from which the player picks one of a few big pictures. It reports every tapped item and stays open:
// its owner closes it, or the player does.
#pragma once

#include <string>

#include "Classes/widgets/CardLayer.h"

class BigItemPicker : public CardLayer {
 public:
  // False when its layout has no "btn_close".
  bool init() override;

  // From now on it takes no touches.
  void close() { playExitAnim(); }
  void playExitAnim();

  Callback<void()> shownCallback;                  // when it has dropped in
  Callback<void()> exitCallback;                   // when it starts to leave
  Callback<void(Node& item)> itemTouchedCallback;  // the item has its tag from the layout

 protected:
  struct Kind {
    std::string layout;
    std::string itemBox = "box";  // the widget whose buttons are the items
    bool playsPickSound = false;
  };

  explicit BigItemPicker(Kind kind) : kind(std::move(kind)) {}

 private:
  void onDroppedIn() override { shownCallback(); }
  void btnTouchEvent(Widget& sender, TouchPhase phase);

  const Kind kind;
};
