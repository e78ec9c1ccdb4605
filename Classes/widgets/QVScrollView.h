// A scroll view that can scroll by itself, a step a frame: to centre a node, to follow it, or once from top
// to bottom, the last alongside either of the others. No finger can scroll it meanwhile.
#pragma once

#include "Classes/EngineApi.h"
#include "engine/ui/PlainScrollView.h"

namespace namespaceQV {

class QVScrollView final : public PlainScrollView {
 public:
  static Ref<QVScrollView> create(Size viewSize, Ref<Node> container = nullptr) {
    return make<QVScrollView>(viewSize, std::move(container));
  }

  using PlainScrollView::PlainScrollView;

  // Ends when `node`, a child of the container, is half-way up the view, or the content is at its end.
  void centerTarget(Node& node, float step, const std::string& name);
  // Keeps that node there, until `scrollWithTargetEnd`.
  void scrollWithTarget(float step);
  void scrollWithTargetEnd();
  void scrollTop2Bottom(float step, const std::string& name);

  const std::string& getActionScrollName() const { return actionScrollName; }
  void setActionScrollName(const std::string& name) { actionScrollName = name; }

  // Told when such a scroll has ended. It must outlive the view, or be taken away.
  ScrollViewDelegate* endDelegate = nullptr;

 private:
  void startFollowing(float step);
  void startScrolling();
  void update();
  void moveTargetToCenter();
  void scroll();

  WeakRef<Node> target;
  Size halfViewSize;
  Vec2 scrollStep;  // a frame's distance
  bool following = false;
  bool autoScrolling = false;
  bool stopWhenCentred = true;
  std::string actionScrollName;
};

}  // namespace namespaceQV
