#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

bool ClippingNode::init() {
  if (!stencil_) return false;
  // Under a hidden child the stencil is on stage with this node, and only `drawTree` draws it.
  const Ref<Node> backstage = Node::create();
  backstage->setVisible(false);
  backstage->addChild(stencil_);
  addChild(backstage);
  return true;
}

void ClippingNode::drawTree(DrawList& list, const Transform& toWorld, float opacity) {
  const Clip outer = list.clip();
  list.beginMask(alphaThreshold_);
  stencil_->visit(list, toWorld);
  list.endMask(inverted_);
  Node::drawTree(list, toWorld, opacity);
  list.setClip(outer);
}

}  // namespace engine
