// Shows its children only where a stencil has ink, or, when inverted, only where it has none.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode final : public Node {
 public:
  // The stencil is placed in this node's space and runs its actions, but is not seen. Empty without one.
  static Ref<ClippingNode> create(Ref<Node> stencil) { return make<ClippingNode>(std::move(stencil)); }

  explicit ClippingNode(Ref<Node> stencil) : stencil_(std::move(stencil)) {}
  bool init() override;

  Node& stencil() const { return *stencil_; }

  void setInverted(bool inverted) { inverted_ = inverted; }
  // Ink is what has more alpha than this, from 0 (as at first) to 1.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

 protected:
  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  Ref<Node> stencil_;
  bool inverted_ = false;
  float alphaThreshold_ = 0;
};

}  // namespace engine
