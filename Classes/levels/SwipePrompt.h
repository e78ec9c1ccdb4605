// Asks for a swipe, as for a screw or a bulb: a circling hand as the hint, and a recognizer that takes every
// touch until the swipe has come. It listens only while it is shown, and ends with its owner.
#pragma once

#include "Classes/QVGestureRecognizer.h"

class SwipePrompt final : public Node {
 public:
  enum class Turn { Clockwise, Anticlockwise };
  enum class OtherTouches { Swallowed, LetThrough };

  static Ref<SwipePrompt> create() { return make<SwipePrompt>(); }

  void showHint(Vec2 worldPoint, Turn turn = Turn::Clockwise);
  void hideHint() { removeAllChildren(); }

  // The next swipe, in any direction, takes the hint away and calls `onSwipe`, once.
  void await(Callback<void()> onSwipe, OtherTouches others = OtherTouches::Swallowed);
  bool isWaiting() const { return gestureRecognizer != nullptr; }
  bool swallowsTouches() const { return isWaiting() && otherTouches == OtherTouches::Swallowed; }

 private:
  void onExit() override { gestureRecognizer.reset(); }

  Ref<QVGestureRecognizer> gestureRecognizer;
  OtherTouches otherTouches = OtherTouches::Swallowed;
};
