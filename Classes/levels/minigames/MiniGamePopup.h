// What a mini-game popup derives from: the frame, and the report that its game is won.
#pragma once

#include "Classes/levels/minigames/PopupFrame.h"
#include "Classes/widgets/QVArmature.h"

template <class... Result>
class ReportingPopup : public PopupFrame {
 public:
  Callback<void(Result...)> gameCompleteCallback;

 protected:
  using PopupFrame::PopupFrame;

  // Only the first call counts. From then on the popup takes no touches, and waits to be dismissed.
  void reportCompletion(Result... result) { reportCompletionAfter(0, result...); }

  void reportCompletionAfter(float seconds, Result... result) {
    if (!markCompleted()) return;
    const auto report = [this, result...] { gameCompleteCallback(result...); };
    seconds > 0 ? run(sequence(delay(seconds), call(report))) : report();
  }
};

using MiniGamePopup = ReportingPopup<>;
// One that hands over what the player has made.
using ProductPopup = ReportingPopup<const Ref<QVArmature>&>;
