/*
 * Sizes layers to the visible area when they are made, and fills colour layers with a quad in
 * their own colour and opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer::Layer() {
  Node::setContentSize(director().view().visibleSize());
  Node::setAnchor(kMiddle);
}

Transform Layer::computeTransform() const {
  Transform result = Node::computeTransform();
  // Undoes the anchor's shift at scale 1: with a size of 480 by 320 and the middle as anchor it
  // adds (240, 160).
  result.offset += contentSize().at(anchor());
  return result;
}

ColorLayer::ColorLayer(Color color) {
  setFill(color);
}

void ColorLayer::setFill(Color color) {
  setColor({color.r, color.g, color.b});
  Node::setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, float opacity) {
  list.addQuad(nullptr, toWorld, {{}, contentSize()}, {}, color().premultiplied(opacity));
}

Ref<Scene> Scene::createWith(Ref<Node> child) {
  if (!child) return nullptr;
  Ref<Scene> scene = create();
  scene->addChild(std::move(child));
  return scene;
}

}  // namespace engine
