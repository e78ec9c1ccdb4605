#include "Classes/widgets/QVScrollView.h"

namespace namespaceQV {
namespace {

constexpr const char* kScrollTimer = "update";

}  // namespace

void QVScrollView::centerTarget(Node& node, float step, const std::string& name) {
  target = refTo(node);
  halfViewSize = contentSize() / 2;
  actionScrollName = name;
  stopWhenCentred = true;
  startFollowing(step);
}

void QVScrollView::scrollWithTarget(float step) {
  stopWhenCentred = false;
  startFollowing(step);
}

void QVScrollView::startFollowing(float step) {
  scrollStep = {step, step};
  following = true;
  startScrolling();
}

void QVScrollView::scrollTop2Bottom(float step, const std::string& name) {
  autoScrolling = true;
  scrollStep = {0, step};
  actionScrollName = name;
  setOffset({0, minOffset().y});
  startScrolling();
}

void QVScrollView::startScrolling() {
  setTouchEnabled(false);
  timers().schedule(kScrollTimer, 0, [this](float) { update(); });
}

// Both scrolls can run at once; each goes by its own flag.
void QVScrollView::update() {
  if (following) moveTargetToCenter();
  if (autoScrolling) scroll();
}

void QVScrollView::scrollWithTargetEnd() {
  timers().unschedule(kScrollTimer);
  setTouchEnabled(true);
  scrollStep = {};
  following = false;
  if (endDelegate) endDelegate->scrollViewDidScroll(*this);
}

void QVScrollView::moveTargetToCenter() {
  const Ref<Node> node = target.lock();
  if (!node || direction() == ScrollDirection::Horizontal) return;
  const float height = offset().y + node->position().y;
  const float half = halfViewSize.height;
  if (height == half) {
    if (stopWhenCentred) scrollWithTargetEnd();
    return;
  }
  // Down when the target is above the middle, up when it is below.
  const float direction = height > half ? -1.0f : 1.0f;
  const float remaining = std::abs(height - half);
  float stepY = scrollStep.y;
  bool ends = false;
  if (remaining < stepY) {
    stepY = remaining;
    ends = stopWhenCentred;
  }
  const float wanted = offset().y + direction * stepY;
  const float end = direction < 0 ? minOffset().y : maxOffset().y;
  const bool beyondEnd = direction < 0 ? wanted < end : wanted > end;
  setOffset({offset().x, beyondEnd ? end : wanted});
  if (ends || (beyondEnd && stopWhenCentred)) scrollWithTargetEnd();
}

// Each axis keeps the other's offset, so that a centring that runs beside it is not thrown to an end.
void QVScrollView::scroll() {
  // One step along an axis, which stops that axis at its end.
  const auto advance = [](float& step, float at, float end) {
    if (at + step < end) return at + step;
    step = 0;
    return end;
  };
  if (scrollStep.x != 0) setOffset({advance(scrollStep.x, offset().x, maxOffset().x), offset().y});
  if (scrollStep.y != 0) setOffset({offset().x, advance(scrollStep.y, offset().y, maxOffset().y)});
  if (scrollStep.x != 0 || scrollStep.y != 0) return;
  autoScrolling = false;
  timers().unschedule(kScrollTimer);
  setTouchEnabled(true);
  if (endDelegate) endDelegate->scrollViewDidScroll(*this);
}

}  // namespace namespaceQV
