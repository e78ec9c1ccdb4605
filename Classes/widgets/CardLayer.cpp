/*
 * Loads a layout above the screen, drops it into place and later shrinks it away before the cover
 * closes. `entered` and `leaving` are one-way flags: the first lets the entrance run once, the
 * second lets the exit run once and bars a late entrance. `rootWidget` may be null, and both paths
 * allow for that.
 */
#include "Classes/widgets/CardLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kOvershoot = 150;
constexpr float kFallSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.3f;
// Both the fade and the wait before closing last this long, which outlasts the 0.1 + 0.3 s of
// swelling and shrinking.
constexpr float kExitSeconds = 0.5f;

// On a tall screen the design height alone would leave the card's lower edge showing in the top margin.
float dropHeight() {
  const AdapterScreen& screen = *AdapterScreen::getInstance();
  return screen.designSize.height + screen.designOffset.y;
}

}  // namespace

bool CardLayer::initWithLayout(const std::string& file) {
  if (!CoverLayer::init()) return false;
  const auto layout = Layout::load(file);
  // A missing layout still counts as success: the cover opens without a card.
  if (!layout) return true;
  layout->setPosition(layout->position() + Vec2{0, dropHeight()});
  addChild(layout);
  rootWidget = layout.get();
  return true;
}

void CardLayer::addAllUIEvent(Node* widget) {
  if (!widget) return;
  for (const Ref<Node>& child : widget->children()) {
    if (auto* button = dynamic_cast<Button*>(child.get())) {
      button->onTouch = [this](Widget& sender, TouchPhase phase) { onButtonClicked(sender, phase); };
    } else {
      addAllUIEvent(child.get());
    }
  }
}

bool CardLayer::beginEntrance() {
  // `entered` is set last, so a call refused for a missing root or a leaving card does not use up
  // the entrance.
  if (!rootWidget || leaving || std::exchange(entered, true)) return false;
  AudioHelper::getInstance()->playSound("sounds/public/pop_up_open.mp3");
  return true;
}

void CardLayer::playEnterAnim() {
  if (!beginEntrance()) return;
  // With a drop height of 1000 the card goes down 1150 and back up 150. It ends 1000 below its
  // start, which is where the layout file put it.
  rootWidget->run(sequence(moveBy(kFallSeconds, {0, -(dropHeight() + kOvershoot)}),
                           moveBy(kSettleSeconds, {0, kOvershoot}), call([this] { onDroppedIn(); })));
}

void CardLayer::centreRoot() {
  if (!rootWidget) return;
  rootWidget->setAnchor(kMiddle);
  rootWidget->setPosition(screenCentre());
}

bool CardLayer::playExit(const Exit& exit) {
  if (std::exchange(leaving, true)) return false;
  if (rootWidget) {
    rootWidget->setEnabled(false);
    // Stops a drop-in that is still running, which would go on moving the card and then call
    // `onDroppedIn`.
    rootWidget->stopAllActions();
    centreRoot();
    rootWidget->run(together(sequence(scaleBy(kSwellSeconds, exit.swell, Ease::CircleOut),
                                      scaleBy(kShrinkSeconds, 0, Ease::CircleIn)),
                             fadeOut(kExitSeconds)));
  }
  // The delay is tied to the cover and not to the root, so a cover without a card closes too.
  QVActionManager::delayCallFunction(this, kExitSeconds, [this, exit] {
    exit.beforeClose();
    closeWhenTopmost(exit.afterClose);
  });
  return true;
}
