/*
 * Shows a looping hint and waits for a single swipe, dropping the recognizer and the hint before
 * the caller is told.
 */
#include "Classes/levels/SwipePrompt.h"

void SwipePrompt::showHint(Vec2 worldPoint, Turn turn) {
  const Ref<Armature> hint = Armature::create("common");
  if (!hint) return;
  hint->setPosition(toLocal(worldPoint));
  hint->play(turn == Turn::Clockwise ? "rotation" : "rotation_revise");
  addChild(hint);
}

void SwipePrompt::await(Callback<void()> onSwipe, OtherTouches others) {
  otherTouches = others;
  gestureRecognizer = QVGestureRecognizer::create();
  // The answer depends on both members set above; with no recognizer stored it would be false.
  gestureRecognizer->setSwallowTouch(swallowsTouches());
  gestureRecognizer->listenOnlyWhileShown(*this);
  gestureRecognizer->setGestureRecognizerCallBack(
      [this, onSwipe = std::move(onSwipe)](GestureRecognizerDetectType) {
        // Cleared first, so isWaiting() is already false inside `onSwipe`.
        gestureRecognizer.reset();
        hideHint();
        onSwipe();
      });
  gestureRecognizer->start();
}
