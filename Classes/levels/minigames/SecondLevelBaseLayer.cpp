/*
 * Sets up the centred content node and a catch-all touch listener that a derived popup switches on
 * and off.
 */
#include "Classes/levels/minigames/SecondLevelBaseLayer.h"

#include "Classes/utils/AdapterScreen.h"
#include "engine/input/Input.h"

namespace {

constexpr int kContentZ = 10;
constexpr int kArrowsZ = 200;

}  // namespace

SecondLevelBaseLayer::~SecondLevelBaseLayer() {
  logDebug("~SecondLevelBaseLayer");
}

bool SecondLevelBaseLayer::init() {
  contentNode->setPosition(screenCentre());
  addChild(contentNode, kContentZ);
  initMaskTouchEvent();
  return true;
}

void SecondLevelBaseLayer::initMaskTouchEvent() {
  // Answering true is enough: it claims the touch and keeps it from whatever would hear it next.
  maskTouchListener = input().listen(TouchListener{.onBegan = [](const Touch&) {
    logDebug("SecondLevelBaseLayer touchEvent");
    return true;
  }});
}

void SecondLevelBaseLayer::onExit() {
  // The listener was registered with the input itself, not with a node, so it is taken off here
  // explicitly.
  maskTouchListener.remove();
}

void SecondLevelBaseLayer::addArrowsNode(Ref<Node> node) {
  addChild(std::move(node), kArrowsZ);
}
