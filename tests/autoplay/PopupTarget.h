// One popup over a plain scene, with an opener that treats it as a level would.
#pragma once

#include "tests/autoplay/Players.h"
#include "tests/autoplay/Target.h"

class PopupTarget final : public Target {
 public:
  explicit PopupTarget(const PopupPlayer& player) : player(player) {}

  bool start() override;
  Move nextMove() override;
  bool isWon() const override { return closings == 1 && completions == 1 && popup.expired(); }
  std::string place() const override { return "the popup"; }
  std::string complaint() const override;

 private:
  void onClosed(bool completed);
  void later(float seconds, void (PopupFrame::*operation)());

  const PopupPlayer& player;
  Scene* scene = nullptr;
  WeakRef<PopupFrame> popup;
  int completions = 0;
  int closings = 0;
  bool closedEarly = false;
};
