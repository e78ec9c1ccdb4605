// What the two free-gift cards share: their press sounds, and "btn_close".
#pragma once

#include "Classes/widgets/CardLayer.h"

class GiftPopup : public CardLayer {
 public:
  virtual void dismiss() { playExit({}); }

 protected:
  bool initWithButtons(const std::string& file);
  void onButtonClicked(Widget& sender, TouchPhase phase) override;
};
