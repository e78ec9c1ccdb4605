// The nodes that are as large as the visible area: layers, colour layers and scenes.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Placed by its corner, and scaled about its middle.
class Layer : public Node {
 public:
  static Ref<Layer> create() { return make<Layer>(); }

  Layer();

 protected:
  Transform computeTransform() const override;
};

// A layer filled with one colour, whose alpha is the layer's opacity. That does not reach its children.
class ColorLayer : public Layer {
 public:
  static Ref<ColorLayer> create(Color color) { return make<ColorLayer>(color); }

  explicit ColorLayer(Color color = kClear);

  void setFill(Color color);

 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;
};

// The root of a tree that the director can run.
class Scene : public Layer {
 public:
  static Ref<Scene> create() { return make<Scene>(); }
  // A scene with one child; empty if that is.
  static Ref<Scene> createWith(Ref<Node> child);
};

}  // namespace engine
