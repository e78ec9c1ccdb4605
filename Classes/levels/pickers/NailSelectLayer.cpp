/*
 * Raises a panel of numbered bottles from below, reports each one tapped and sinks again when
 * closed. The layout has to yield the panel, the list and the close button before the layer can
 * enter. Once dismissal begins, a shared flag blocks further taps and a second dismissal. The
 * owner hears of the start of the descent, and of its end just before removal.
 */
#include "Classes/levels/pickers/NailSelectLayer.h"

namespace {

constexpr int kColourCount = 10;
constexpr Vec2 kRise{0, 500};
constexpr float kRiseSeconds = 0.35f;
constexpr float kSweepSeconds = 0.75f;

}  // namespace

Ref<NailSelectLayer> NailSelectLayer::ShowInNode(Node& parent, int z) {
  Ref<NailSelectLayer> picker = create();
  parent.addChild(picker, z);
  return picker;
}

bool NailSelectLayer::initUI() {
  rootWidget = Layout::load("ui/fingernail.ExportJson");
  if (!rootWidget) return false;
  addChild(rootWidget);

  mainBackground = rootWidget->find<Widget>("level_fingernail");
  if (!mainBackground) logAssert("can not find mainBackground !");
  scrollView = rootWidget->find<ScrollView>("ScrollView");
  if (scrollView) {
    // Starts at the right end, so that the sweep to the left after the rise has a way to go.
    scrollView->jumpTo(ScrollEnd::Right);
  } else {
    logAssert("can not find scrollview !");
  }
  const auto onTouch = [this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); };
  // Looks up fg_btn1 to fg_btn10. A bottle that is not found is skipped, and the number becomes
  // the tag that the owner receives.
  for (int number = 1; scrollView && number <= kColourCount; ++number) {
    if (auto* bottle = scrollView->find<Widget>(formatText("%s%d", "fg_btn", number))) {
      bottle->setTag(number);
      bottle->onTouch = onTouch;
    }
  }
  auto* closeButton = mainBackground ? mainBackground->find<Widget>("btn_fg_close") : nullptr;
  if (closeButton) {
    closeButton->onTouch = onTouch;
  } else {
    logAssert("can not find closeBtn !");
  }
  // Without any of the three it can be neither shown nor closed.
  return mainBackground && scrollView && closeButton;
}

void NailSelectLayer::onEnter() {
  mainBackground->setOpacity(0);
  // Lowered by the same 500 that show() raises it, so the panel ends exactly at its place in the
  // layout.
  mainBackground->setPosition(mainBackground->position() - kRise);
  show();
}

void NailSelectLayer::show() {
  // The panel rises into its place, and then the bottles sweep by, which shows that there are more of them.
  mainBackground->run(sequence(together(fadeIn(kRiseSeconds), moveBy(kRiseSeconds, kRise)), call([this] {
                                 scrollView->scrollTo(ScrollEnd::Left, kSweepSeconds, kScrollSlowingDown);
                               })));
}

void NailSelectLayer::disMiss() {
  // The exchange sets the flag and tests its old value in one step, so a second call does nothing.
  if (std::exchange(dismissing, true)) return;
  rootWidget->setEnabled(false);
  dismissStartCallback();
  mainBackground->run(sequence(moveBy(kRiseSeconds, -kRise), call([this] {
                                 dismissedCallback();
                                 removeFromParent();
                               })));
}

void NailSelectLayer::touchEvent(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || dismissing) return;
  logDebug("%s %s", "touchEvent", sender.name().c_str());
  // The centre of the tapped widget in world coordinates, not the spot where the finger was.
  const Vec2 point = sender.toWorld(sender.contentSize().centre());
  if (sender.name() == "btn_fg_close") {
    // The owner first hears of the click, then disMiss() reports the start of the descent.
    closeClickCallback(kClickClose);
    disMiss();
    return;
  }
  nailSelectedCallback(sender.tag(), point);
  logDebug("onItemSelected: %s", sender.name().c_str());
}
