// A scroll view around a container that its owner made. It scrolls both ways, bounces, has no scroll bar, and
// tells a delegate when it has moved. A subclass that needs a call each frame uses `timers()`.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class PlainScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;

  virtual void scrollViewDidScroll(PlainScrollView& view) = 0;
};

class PlainScrollView : public ScrollView {
 public:
  static Ref<PlainScrollView> create(Size viewSize, Ref<Node> container = nullptr) {
    return make<PlainScrollView>(viewSize, std::move(container));
  }

  // Without a container it makes an empty one. It starts at the container's bottom left.
  PlainScrollView(Size viewSize, Ref<Node> container);

  bool init() override;

  // The delegate must outlive the view, or be taken away.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

 protected:
  void report(ScrollEvent event) override;

 private:
  Size firstViewSize_;
  ScrollViewDelegate* delegate_ = nullptr;
};

}  // namespace engine
