#include "Classes/widgets/CoverLayer.h"

#include "Classes/widgets/BackStack.h"

namespace {

constexpr const char* kWaitTimer = "wait_to_close";

}  // namespace

Ref<CoverLayer> CoverLayer::create(Color color) {
  auto cover = std::make_shared<CoverLayer>();
  return cover->initWithColor(color) ? cover : nullptr;
}

CoverLayer::~CoverLayer() {
  BackStack::getInstance()->removeBackLayer(this);
}

bool CoverLayer::initWithColor(Color color) {
  setFill(color);
  BackStack::getInstance()->pushBackLayer(this);
  touchListener.remove();
  touchListener = listen(TouchListener{.onBegan = [this](const Touch&) { return isVisible(); }});
  return true;
}

void CoverLayer::closeCoverLayer(Node* /*sender*/) {
  if (!isTopmost()) return;
  BackStack::getInstance()->removeBackLayer(this);
  isClosed = true;
  run(removeSelf());
  closeCallback(this);
}

void CoverLayer::closeWhenTopmost(const Callback<void()>& closed) {
  const auto keptAlive = refTo(*this);
  closeCoverLayer();
  if (isClosed) {
    timers().unschedule(kWaitTimer);
    return closed();
  }
  // It may be drawn over the cover that it waits for, which could then never be touched.
  setVisible(false);
  // Looking each frame, and not being told, keeps callbacks out of a scene that is being torn down.
  timers().schedule(kWaitTimer, 0, [this, closed](float) {
    if (isClosed || isTopmost()) closeWhenTopmost(closed);
  });
}

bool CoverLayer::isTopmost() const {
  return BackStack::getInstance()->getTopBackLayer() == this;
}
