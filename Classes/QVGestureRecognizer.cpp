/*
 * Follows a touch from begin to end and reports it as a stroke if it fits `detectType`.
 * `onTouchBegan` sets `isValid` and the start point, `onTouchMoved` can only spoil the stroke or
 * collect loop points, and `onTouchEnded` decides.
 */
#include "Classes/QVGestureRecognizer.h"

#include "Classes/widgets/BackStack.h"
#include "Classes/widgets/CoverLayer.h"
#include "engine/input/Input.h"

namespace {

constexpr int kAheadOfTheScene = -1;
constexpr float kShortestStroke = 20;
constexpr float kShortestLoopStep = 3;
constexpr float kWidestLoopGap = 30;
constexpr std::size_t kFewestLoopPoints = 4;

// Judges a single step, with y growing upwards. For `DETECT_RIGHT` a step of (5, 40) passes, but
// one of (-1, 0) spoils the whole stroke.
bool goesAgainst(GestureRecognizerDetectType type, Vec2 step) {
  return (type == DETECT_LEFT && step.x > 0) || (type == DETECT_RIGHT && step.x < 0) ||
         (type == DETECT_UP && step.y < 0) || (type == DETECT_DOWN && step.y > 0);
}

bool isUnderCover(const Node& node) {
  const CoverLayer* top = BackStack::getInstance()->getTopBackLayer();
  return top && !node.isWithin(*top);
}

}  // namespace

QVGestureRecognizer::~QVGestureRecognizer() {
  logDebug("~QVGestureRecognizer");
}

bool QVGestureRecognizer::init() {
  touchListener = input().listen(TouchListener{
                                     .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                                     .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                                     .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
                                     .enabled = false,
                                 },
                                 kAheadOfTheScene);
  return true;
}

bool QVGestureRecognizer::isListening() const {
  if (!touchListener.isEnabled()) return false;
  // No `shownNode` at all means no restriction. One whose node has been destroyed locks to null,
  // and then nothing is heard.
  if (!shownNode) return true;
  const Ref<Node> node = shownNode->lock();
  return node && node->isOnStage() && node->isShown() && !node->isCollapsed() && !isUnderCover(*node);
}

bool QVGestureRecognizer::onTouchBegan(const Touch& touch) {
  if (!isListening()) return false;
  startPoint = touch.location;
  isValid = true;
  // The first entry is the start of the touch, which `closesLoop` measures from.
  _slidePoints = {touch.location};
  return true;
}

void QVGestureRecognizer::onTouchMoved(const Touch& touch) {
  if (goesAgainst(detectType, touch.delta())) isValid = false;
  // Steps of 3 points or less are not collected, so a trembling finger does not make a loop.
  if (detectType == DETECT_LOOP && touch.delta().length() > kShortestLoopStep) {
    _slidePoints.push_back(touch.location);
  }
}

void QVGestureRecognizer::onTouchEnded(const Touch& touch) {
  if (detectType == DETECT_LOOP) {
    if (!closesLoop(touch.location)) isValid = false;
    _slidePoints.clear();
  }
  // Asked again because the node may have been hidden or covered during the stroke. The callback
  // comes last, as nothing here may be touched once it has dropped the recognizer.
  if (isValid && isListening() && distance(startPoint, touch.location) > kShortestStroke)
    callback(detectType);
}

bool QVGestureRecognizer::closesLoop(Vec2 end) const {
  // Needs the start and at least three collected steps. With the shortest stroke, a loop ending 25
  // points from its start counts, one ending 10 or 30 away does not.
  if (_slidePoints.size() < kFewestLoopPoints || distance(_slidePoints.front(), end) >= kWidestLoopGap)
    return false;
  logDebug("_slidePoints.size = %ld", static_cast<long>(_slidePoints.size()));
  return true;
}
