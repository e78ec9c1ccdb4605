/*
 * Opens one popup over a plain scene and sees it through an early close, a reopening and a
 * completed close. The popup's callbacks keep the counters that isWon and complaint read, while
 * nextMove puts in the tap on the close button once enough steps are made. Delayed operations run
 * as actions on the scene and reach the popup through a weak reference.
 */
#include "tests/autoplay/PopupTarget.h"

#include "Classes/GameLauncher.h"
#include "Classes/GameTables.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Director.h"

namespace {

constexpr Color kBackdrop{255, 243, 220};
constexpr float kDismissDelay = 0.75f;
constexpr float kReopenDelay = 0.4f;

}  // namespace

bool PopupTarget::start() {
  GameLauncher::adaptScreen();
  const PopupOpening& opening = player.opening;
  // Levels count from 1 but the resource lists from 0, so level 3 loads entry 2. Level 0 stands
  // for the popup's own files.
  for (const std::string& file :
       opening.level ? LEVEL_RESOURCE_LISTS.levels.at(opening.level - 1) : opening.files) {
    armatures().load(file);
  }

  const Ref<PopupFrame> opened = player.create([this] {
    ++completions;
    later(kDismissDelay, &PopupFrame::disMiss);
  });
  if (!opened) return false;
  opened->closedCallback = [this](bool completed) { onClosed(completed); };
  opening.prepare(*opened);

  const Ref<Scene> stage = Scene::createWith(ColorLayer::create(kBackdrop));
  opened->showInNode(*stage, PopupWiring{}.z);
  director().replaceScene(stage);
  // later() runs its actions on this scene, so neither the completion nor an early close may be
  // reported before it is set.
  scene = stage.get();
  popup = opened;
  return true;
}

// A close without completion is not counted in closings, of which isWon wants exactly one; it
// brings the popup back instead.
void PopupTarget::onClosed(bool completed) {
  if (completed) {
    ++closings;
    return;
  }
  closedEarly = true;
  later(kReopenDelay, &PopupFrame::show);
}

// The reference is locked when the delay ends, not when it starts, so a popup that has gone in the
// meantime is left alone.
void PopupTarget::later(float seconds, void (PopupFrame::*operation)()) {
  scene->run(sequence(delay(seconds), call([this, operation] {
                        if (const Ref<PopupFrame> present = popup.lock()) ((*present).*operation)();
                      })));
}

Move PopupTarget::nextMove() {
  const Ref<PopupFrame> present = popup.lock();
  if (!present) return std::nullopt;
  Move move = playPopup(*present);
  const int closeAfter = player.opening.closeAfterSteps;
  const SwipePrompt* prompt = topmost<SwipePrompt>(*present);
  const bool canBeClosed = !prompt || !prompt->swallowsTouches();
  // The close replaces a move only when the player has one. With closeAfterSteps at 2, it is due
  // from the first look after two differently named gestures. As closedEarly is set in onClosed
  // and not here, the tap is offered again until the popup reports that it was closed.
  if (move && canBeClosed && !closedEarly && closeAfter > 0 && stepsMade() >= closeAfter) {
    return tapOn("close it early", present->getCloseBone());
  }
  return move;
}

std::string PopupTarget::complaint() const {
  return player.opening.closeAfterSteps > 0 && !closedEarly ? "it was never closed early and reopened" : "";
}
