#include "Classes/widgets/QVScrollView.h"

namespace namespaceQV {
namespace {

constexpr const char* kScrollTimer = "update";

}  // namespace

void QVScrollView::centerTarget(Node& node, float step, const std::string& name) {
  target = refTo(node);
  actionScrollName = name;
  stopWhenCentred = true;
  startScrolling(step, &QVScrollView::moveTargetToCenter);
}

void QVScrollView::scrollWithTarget(float step) {
  stopWhenCentred = false;
  startScrolling(step, &QVScrollView::moveTargetToCenter);
}

void QVScrollView::scrollTop2Bottom(float step, const std::string& name) {
  actionScrollName = name;
  setOffset({0, minOffset().y});
  startScrolling(step, &QVScrollView::scroll);
}

void QVScrollView::startScrolling(float step, void (QVScrollView::*eachFrame)()) {
  scrollStep = step;
  setTouchEnabled(false);
  timers().schedule(kScrollTimer, 0, [this, eachFrame](float) { (this->*eachFrame)(); });
}

void QVScrollView::scrollWithTargetEnd() {
  timers().unschedule(kScrollTimer);
  setTouchEnabled(true);
  if (endDelegate) endDelegate->scrollViewDidScroll(*this);
}

void QVScrollView::moveTargetToCenter() {
  const Ref<Node> node = target.lock();
  if (!node || direction() == ScrollDirection::Horizontal) return;
  const float remaining = contentSize().height / 2 - (offset().y + node->position().y);
  const float wanted = offset().y + std::clamp(remaining, -scrollStep, scrollStep);
  setOffset({offset().x, wanted});
  const bool atContentEnd = wanted < minOffset().y || wanted > maxOffset().y;
  if (stopWhenCentred && (std::abs(remaining) < scrollStep || atContentEnd)) scrollWithTargetEnd();
}

void QVScrollView::scroll() {
  setOffset({0, offset().y + scrollStep});
  if (scrollStep == 0 || offset().y >= maxOffset().y) scrollWithTargetEnd();
}

}  // namespace namespaceQV
