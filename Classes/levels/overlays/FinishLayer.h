// The card of a level's result: a win, with up to three stars that pop in one after another, or a loss. It
// names the level, and tells its owner which button was released once it has shrunk away.
#pragma once

#include <string>
#include <vector>

#include "Classes/levels/overlays/FinishLayerButton.h"
#include "Classes/widgets/CardLayer.h"

class FinishLayer final : public CardLayer {
 public:
  using ButtonCallback = Callback<void(Widget& button, FinishLayerButton which)>;

  // Each is empty when its layout lacks a star, the level's name or one of its buttons.
  static Ref<FinishLayer> success(const std::string& levelText, ButtonCallback callback);
  static Ref<FinishLayer> failure(const std::string& levelText, ButtonCallback callback);

  FinishLayer(bool isFailure, std::string levelText, ButtonCallback callback)
      : isFailure(isFailure), levelText(std::move(levelText)), buttonCallback(std::move(callback)) {}

  bool init() override;

  // At most the three that a win card has. A lose card shows none.
  void setStars(int count);
  int getStars() const { return shownStarCount; }
  // It waits, unseen, for its owner to call this. Only the first call acts.
  void playEnterAnim() override;
  void onEnterTransitionDidFinish() override {}
  void popStars();

 private:
  void onButtonClicked(Widget& sender, TouchPhase phase) override;

  const bool isFailure;
  const std::string levelText;
  ButtonCallback buttonCallback;
  int shownStarCount = 0;
  std::vector<Widget*> starWidgets;
};
