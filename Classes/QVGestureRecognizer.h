// Reports strokes of one kind. While started, it is offered every touch ahead of the scene. It is no node:
// its owner holds it by its handle, and it stops listening when that goes.
#pragma once

#include <optional>
#include <vector>

#include "Classes/EngineApi.h"

// Every kind must end more than 20 points from its start. A direction never moves the opposite way, and a
// loop ends less than 30 points from its start.
enum GestureRecognizerDetectType {
  DETECT_ANY,
  DETECT_LEFT,
  DETECT_RIGHT,
  DETECT_UP,
  DETECT_DOWN,
  DETECT_LOOP
};

class QVGestureRecognizer final {
 public:
  using GestureCallback = Callback<void(GestureRecognizerDetectType)>;

  // It is made stopped, and swallows the touches that it takes.
  static Ref<QVGestureRecognizer> create() { return make<QVGestureRecognizer>(); }

  ~QVGestureRecognizer();

  bool init();

  void start() { touchListener.setEnabled(true); }
  void stop() { touchListener.setEnabled(false); }
  void pause() {}
  void resume() {}

  void setAccelerometerDetectType(GestureRecognizerDetectType type) { detectType = type; }
  void setSwallowTouch(bool swallow) { touchListener.setSwallows(swallow); }
  // The callback may drop the recognizer.
  void setGestureRecognizerCallBack(GestureCallback function) { callback = std::move(function); }

  // From now on it takes no touch, and reports no stroke, while that node is hidden, at scale 0, off stage,
  // or under a cover that it is not part of: the cover's buttons come first.
  void listenOnlyWhileShown(Node& node) { shownNode = refTo(node); }

 private:
  bool isListening() const;
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  bool closesLoop(Vec2 end) const;

  GestureCallback callback;
  GestureRecognizerDetectType detectType = DETECT_ANY;
  bool isValid = false;
  Vec2 startPoint;
  Subscription touchListener;
  std::optional<WeakRef<Node>> shownNode;
  std::vector<Vec2> _slidePoints;
};
