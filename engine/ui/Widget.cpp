/*
 * Follows one finger from press to release and turns it into touch phases and a pressed state. The
 * listener made in the constructor feeds begin(), move() and end(), which share the id of the
 * followed finger. Whether a touch counts depends on the widgets above as well: all must be
 * enabled, and those that clip must contain the point.
 */
#include "engine/ui/Widget.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

template <class Test>
bool holdsForAllAbove(const Node& node, Test test) {
  // Starts at the parent, so the node itself is not tested. Plain nodes on the way up are passed
  // over.
  for (const Node* above = node.parent(); above; above = above->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(above);
    if (widget && !test(*widget)) return false;
  }
  return true;
}

}  // namespace

Widget::Widget() {
  Node::setAnchor(kMiddle);
  setCascadesOpacity(true);
  listener_ = listen(TouchListener{
      .onBegan = [this](const Touch& touch) { return begin(touch); },
      .onMoved = [this](const Touch& touch) { move(touch); },
      .onEnded =
          [this](const Touch& touch) {
            end(touch, isHit(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
          },
      .onCancelled = [this](const Touch& touch) { end(touch, TouchPhase::Cancelled); },
  });
}

bool Widget::isTouchable() const {
  return touchEnabled_ && enabled_ && isShown() &&
         holdsForAllAbove(*this, [](const Widget& above) { return above.enabled_; });
}

bool Widget::isHit(Vec2 world) const {
  return isTouchable() && contains(world) && holdsForAllAbove(*this, [world](const Widget& above) {
           return !above.clipping_ || above.contains(world);
         });
}

void Widget::onExit() {
  // Off the stage it hears no more of its finger.
  finger_.reset();
  // Only the pressed state is undone: handleTouch() gets no Cancelled for a finger lost this way.
  setPressed(false);
}

bool Widget::begin(const Touch& touch) {
  if (!isHit(touch.location)) return false;
  // A further finger is claimed, so that it does not fall through to what lies behind, but not followed.
  if (finger_) return true;
  finger_ = touch.id;
  setPressed(true);
  handleTouch(touch, TouchPhase::Began);
  return true;
}

void Widget::move(const Touch& touch) {
  if (finger_ != touch.id) return;
  // A widget that is disabled or hidden under the finger ends its touch at the next move, without
  // waiting for the release.
  if (!isTouchable()) return end(touch, TouchPhase::Cancelled);
  setPressed(isHit(touch.location));
  handleTouch(touch, TouchPhase::Moved);
}

void Widget::end(const Touch& touch, TouchPhase phase) {
  if (finger_ != touch.id) return;
  // Let go before handleTouch() runs, so that a handler finds the widget unpressed and free for
  // the next finger.
  finger_.reset();
  setPressed(false);
  handleTouch(touch, phase);
}

void Widget::handleTouch(const Touch& /*touch*/, TouchPhase phase) {
  onTouch(*this, phase);
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) pressedChanged();
}

void Widget::drawTree(DrawList& list, const Transform& toWorld, float opacity) {
  // Put back after the children are drawn, or what is drawn next would be cut at this widget's
  // edges too.
  const Clip outer = list.clip();
  if (clipping_) list.clipTo(toWorld.boundsOf({{}, contentSize()}));
  Node::drawTree(list, toWorld, opacity);
  list.setClip(outer);
}

const std::vector<Ref<Node>>& itemsOf(Node& parent) {
  auto* widget = dynamic_cast<Widget*>(&parent);
  return (widget ? widget->content() : parent).children();
}

}  // namespace engine
