/*
 * Builds the win or the lose card from its layout and leaves it transparent and at half size until
 * the entrance is played. The entrance ends by popping the stars, so their count has to be set
 * before that moment. Releasing a button starts the exit, and the choice reaches the owner through
 * the hook that runs before the card closes.
 */
#include "Classes/levels/overlays/FinishLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/LevelSounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"

namespace {

constexpr int kStarCount = 3;
constexpr float kWaitingScale = 0.5f;
constexpr float kSwell = 1.4f;
constexpr float kSwellSeconds = 0.35f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kStarSwell = 1.2f;
constexpr float kStarSeconds = 0.4f;
constexpr float kStarInterval = 0.8f;
constexpr float kExitSwell = 1.3f;

}  // namespace

Ref<FinishLayer> FinishLayer::success(const std::string& levelText, ButtonCallback callback) {
  return make<FinishLayer>(false, levelText, std::move(callback));
}

Ref<FinishLayer> FinishLayer::failure(const std::string& levelText, ButtonCallback callback) {
  return make<FinishLayer>(true, levelText, std::move(callback));
}

bool FinishLayer::init() {
  if (!initWithLayout(isFailure ? "ui/popup_lose.ExportJson" : "ui/popup_win.ExportJson") || !rootWidget) {
    return false;
  }
  // A lose card skips this loop, so its star list stays empty and its count stays 0.
  for (int number = 1; !isFailure && number <= kStarCount; ++number) {
    Widget* star = requireWidget(rootWidget, formatText("icon_successstar%d", number));
    if (!star) return false;
    star->setScale(0);
    star->setVisible(false);
    starWidgets.push_back(star);
  }
  auto* label = requireWidget<TextWidget>(rootWidget, "label_level");
  if (!label) return false;
  label->setText(levelText);
  // The layout is checked here, so that a card with a missing button fails to open. A lose card
  // needs no "btn_next".
  for (const char* button : {"btn_replay", "btn_next", "btn_map"}) {
    if (isFailure && std::string_view(button) == "btn_next") continue;
    if (!requireWidget<Button>(rootWidget, button)) return false;
  }
  addAllUIEvent(rootWidget);
  rootWidget->setOpacity(0);
  rootWidget->setScale(kWaitingScale);
  return true;
}

void FinishLayer::setStars(int count) {
  // The limit is the list filled by init, so this has to come after it. On a win card 5 becomes 3,
  // and a negative count shows no star.
  if (!isFailure) shownStarCount = std::min(count, static_cast<int>(starWidgets.size()));
}

void FinishLayer::playEnterAnim() {
  if (!beginEntrance()) return;
  centreRoot();
  // The card swells to 1.4 in 0.35 s while it fades in, then settles to 1 in 0.2 s. The stars
  // start after both, at 0.55 s.
  rootWidget->run(
      sequence(together(sequence(scaleTo(kSwellSeconds, kSwell, Ease::CircleOut), scaleTo(kSettleSeconds, 1)),
                        fadeIn(kSwellSeconds)),
               call([this] { popStars(); })));
}

void FinishLayer::popStars() {
  for (int index = 0; index < shownStarCount; ++index) {
    Widget& star = *starWidgets[index];
    star.setVisible(true);  // still at scale 0
    // A star takes 0.4 s to swell and 0.4 s to settle, which equals the interval. The three
    // therefore start at 0, 0.8 and 1.6 s, each as the one before it comes to rest.
    star.run(
        sequence(delay(index * kStarInterval), scaleTo(kStarSeconds, kStarSwell), scaleTo(kStarSeconds, 1)));
  }
}

void FinishLayer::onButtonClicked(Widget& sender, TouchPhase phase) {
  if (phase == TouchPhase::Began) AudioHelper::getInstance()->playSound(kPressSound);
  if (phase != TouchPhase::Ended) return;
  // A button with neither of the two names counts as MAP.
  const auto which = sender.name() == "btn_replay" ? FinishLayerButton::REPLAY
                     : sender.name() == "btn_next" ? FinishLayerButton::NEXT
                                                   : FinishLayerButton::MAP;
  // The report runs later than this touch, so it holds its own reference to the button.
  const auto report = [this, which, button = refTo(sender)] { buttonCallback(*button, which); };
  if (playExit({.swell = kExitSwell, .beforeClose = report})) {
    AudioHelper::getInstance()->playSound(kCloseSound);
  }
}
