#include "Classes/utils/QVVisibleRect.h"

#include "Classes/utils/AdapterScreen.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"

namespace namespaceQV {

void QVVisibleRect::setupVisibleRect(Size frame, Size design) {
  const float scale = fittingScale(frame, design);
  frameSize = frame;
  designSize = design;
  realDesignSize = frame / scale;
  realDesignScale = 1 / scale;
  director().view().setDesignResolution(realDesignSize, ResolutionPolicy::ShowAll);
}

Vec2 QVVisibleRect::getRealPositionForDesignPosition(Vec2 point, bool top, bool bottom, bool left,
                                                     bool right) {
  const Vec2 offset = getDesignOffset();
  if (!bottom || top) point.y += top ? 2 * offset.y : offset.y;
  if (!left) point.x += right ? 2 * offset.x : offset.x;
  return point;
}

void QVVisibleRect::setPosition(Node* node, Vec2 point, bool top, bool bottom, bool left, bool right) {
  if (node) node->setPosition(getRealPositionForDesignPosition(point, top, bottom, left, right));
}

void QVVisibleRect::setPosition(Node* node, float x, float y, bool top, bool bottom, bool left, bool right) {
  setPosition(node, {x, y}, top, bottom, left, right);
}

Vec2 QVVisibleRect::getPointOfSceneLeftBottom() {
  return director().view().visibleOrigin();
}

Vec2 QVVisibleRect::getPointOfSceneRightUp() {
  return director().view().visibleRect().at({1, 1});
}

void QVVisibleRect::initRetainOffset(int left, int top, int right, int bottom) {
  const auto inPoints = [](int pixels) { return static_cast<int>(pixels * realDesignScale); };
  retainOffset = {inPoints(left), inPoints(top), inPoints(right), inPoints(bottom)};
  input().dispatch(kRetainOffsetEvent);
}

}  // namespace namespaceQV
