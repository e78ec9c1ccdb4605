/*
 * Stacks three child layers and ties the back key to the time on stage. `init` has to run before
 * the `addTo` methods, which use the layers it makes.
 */
#include "Classes/libs/CFLayer.h"

#include "Classes/libs/KeypadDispatchCenter.h"

namespace {

constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 50;
constexpr int kUiZ = 100;

}  // namespace

bool CFLayer::init() {
  // Clears the handler, so `setBackFunc` has to come after `init`.
  backFunc = nullptr;
  bgLayer = addLayer(kBackgroundZ);
  contentLayer = addLayer(kContentZ);
  uiLayer = addLayer(kUiZ);
  return true;
}

void CFLayer::onEnter() {
  KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void CFLayer::onExit() {
  KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

void CFLayer::addToBgLayer(Ref<Node> node, int z, int tag) {
  bgLayer->addChild(std::move(node), z, tag);
}

void CFLayer::addToContentLayer(Ref<Node> node, int z, int tag) {
  contentLayer->addChild(std::move(node), z, tag);
}

void CFLayer::addToUILayer(Ref<Node> node, int z, int tag) {
  uiLayer->addChild(std::move(node), z, tag);
}

Layer* CFLayer::addLayer(int z) {
  const auto layer = Layer::create();
  addChild(layer, z);
  // The raw pointer stays good because this node holds the new layer as its child.
  return layer.get();
}
