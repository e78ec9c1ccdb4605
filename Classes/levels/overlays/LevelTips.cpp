/*
 * Loads the card, puts the level's picture on it and closes it on a released tap. The close button
 * and the optional tap on the whole card share one exit path.
 */
#include "Classes/levels/overlays/LevelTips.h"

#include "Classes/AudioHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kSwell = 1.5f;

}  // namespace

bool LevelTips::init() {
  if (!initWithLayout("ui/leveltips.ExportJson")) return false;
  auto* closeButton = requireWidget<Button>(rootWidget, "btn_close");
  if (!closeButton) return false;
  closeButton->onTouch = [this](Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) playExitAnim();
  };
  // The picture is optional, and the card opens without it. Level index 0 loads transition_1.png.
  if (auto* picture = requireWidget<ImageView>(rootWidget, "transition_image")) {
    picture->loadFile(formatText("ui/leveltips/transition_%d.png", levelIndex + 1));
  }
  return true;
}

void LevelTips::playExitAnim() {
  // When no exit starts, the owner hears nothing and no sound plays.
  if (!playExit({.swell = kSwell})) return;
  tipsExitCallback();
  AudioHelper::getInstance()->playSound(kCloseSound);
}

void LevelTips::initTouchListener() {
  rootWidget->setTouchEnabled(true);
  rootWidget->onTouch = [this](Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    logDebug("level tips touch end!!");
    playExitAnim();
    // Keep this last: it may destroy the lambda that is running, along with its captured pointer.
    rootWidget->onTouch = nullptr;
  };
}
