/*
 * Turns coordinates given in the design area, or from a screen edge, into positions, and places
 * nodes beside each other. `setUpScreenAdapter` has to run first, since later conversions read the
 * design size and offset it stores.
 */
#include "Classes/utils/AdapterScreen.h"

#include "engine/core/Director.h"

namespace {

// The first matching flag wins. With the visible right edge at 800, x = 50 from `kBorderRight`
// gives 750; a purely vertical flag leaves x as it is.
float screenX(float x, BorderType type) {
  const Rect visible = director().view().visibleRect();
  if (type & kBorderDesign) return x + AdapterScreen::getInstance()->designOffset.x;
  if (type & kBorderLeft) return visible.left() + x;
  if (type & kBorderRight) return visible.right() - x;
  return x;
}

float screenY(float y, BorderType type) {
  const Rect visible = director().view().visibleRect();
  if (type & kBorderDesign) return y + AdapterScreen::getInstance()->designOffset.y;
  if (type & kBorderBottom) return visible.bottom() + y;
  if (type & kBorderTop) return visible.top() - y;
  return y;
}

// The content box as seen from the node's position.
Rect extentOf(const Node& node) {
  return {-node.contentSize().at(node.anchor()), node.contentSize()};
}

// Shifts along one axis and takes the other from the reference, so there the anchors line up, not
// the middles. To the right of a reference at x 300 that is 100 wide, a node 40 wide with gap 10
// lands at 300 + 50 + 20 + 10 = 380, if both are anchored in the middle.
Vec2 positionBeside(const Node& node, const Node& reference, float gap, kRelativeLocationType where) {
  const Vec2 at = reference.position();
  const Rect own = extentOf(node);
  const Rect other = extentOf(reference);
  if (where & kRelativeLeft) return {at.x + other.left() - own.right() - gap, at.y};
  if (where & kRelativeAbove) return {at.x, at.y + other.top() - own.bottom() + gap};
  if (where & kRelativeRight) return {at.x + other.right() - own.left() + gap, at.y};
  if (where & kRelativeBelow) return {at.x, at.y + other.bottom() - own.top() - gap};
  return {};
}

}  // namespace

void AdapterScreen::setUpScreenAdapter(float width, float height) {
  designSize = {width, height};
  View& view = director().view();
  const Size frame = view.frameSize();
  // Keeps the frame's proportions, so `NoBorder` crops nothing. A 2000 by 1000 frame and a 1000 by
  // 800 design give scale 1.25 and a resolution of 1600 by 800.
  view.setDesignResolution(frame / fittingScale(frame, designSize), ResolutionPolicy::NoBorder);
  // Has to follow the new resolution, which it reads back: with those numbers (800, 400) - (500,
  // 400) = (300, 0).
  designOffset = view.designResolution().centre() - designSize.centre();
}

void AdapterScreen::setExactPosition(Node* node, float x, float y, Vec2 anchor, BorderType xType,
                                     BorderType yType) {
  if (node) node->setAnchor(anchor);
  _G_SetPosition(node, x, y, xType, yType);
}

Vec2 AdapterScreen::setPositionByNode(Node* node, Node* reference, float gap, kRelativeLocationType where) {
  if (!node || !reference) return {};
  node->setPosition(positionBeside(*node, *reference, gap, where));
  return node->position();
}

Vec2 AdapterScreen::getCenterFromNode(Node* node, int dx, int dy) {
  if (!node) return {};
  return node->contentSize().centre() + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
}

Vec2 _G_GetPosition(float x, float y, BorderType xType, BorderType yType) {
  return {screenX(x, xType), screenY(y, yType)};
}

void _G_SetPosition(Node* node, float x, float y, BorderType xType, BorderType yType) {
  if (node) node->setPosition(_G_GetPosition(x, y, xType, yType));
}

Vec2 screenCentre() {
  const Vec2 centre = AdapterScreen::getInstance()->designSize.centre();
  return _G_GetPosition(centre.x, centre.y);
}

float fittingScale(Size frame, Size design) {
  // The larger ratio would push the other axis out of the frame.
  return std::min(frame.width / design.width, frame.height / design.height);
}
