/*
 * Sets up a scroll view around a given or new container, and passes its moves on to the delegate.
 */
#include "engine/ui/PlainScrollView.h"

namespace engine {

PlainScrollView::PlainScrollView(Size viewSize, Ref<Node> container)
    : ScrollView(container ? std::move(container) : Node::create()), firstViewSize_(viewSize) {}

bool PlainScrollView::init() {
  if (!ScrollView::init()) return false;
  // Has to follow the base `init`, which notes the container size that this call works with.
  setContentSize(firstViewSize_);
  setOffset({});
  setDirection(ScrollDirection::Both);
  setBounce(true);
  setScrollBar(false);
  return true;
}

void PlainScrollView::report(ScrollEvent event) {
  ScrollView::report(event);
  if (delegate_ && event == ScrollEvent::Scrolled) delegate_->scrollViewDidScroll(*this);
}

}  // namespace engine
