/*
 * Keeps two independent touch listeners: one drags the armature and sends it home, the other
 * serves the owner's handlers. `startLocation` is recorded when dragging is switched on, and each
 * drag ends with a glide back to it.
 */
#include "Classes/widgets/QVArmature.h"

#include "Classes/utils/NodraHelper3.h"

namespace namespaceQV {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr int kGlideTag = 1;

}  // namespace

Ref<QVArmature> QVArmature::create(const std::string& armatureName) {
  auto armature = std::make_shared<QVArmature>();
  return armature->initWithName(armatureName) ? armature : nullptr;
}

void QVArmature::setMovable(bool movable) {
  if (!movable) return moveListener.remove();
  // A repeated call must not record the position again: in the middle of a drag or a glide it
  // would make a displaced spot the new home.
  if (moveListener) return;
  startLocation = position();
  moveListener = listen(TouchListener{
      .onBegan = [this](const Touch& touch) { return beginDrag(touch); },
      .onMoved = [this](const Touch& touch) { drag(touch); },
      .onEnded = [this](const Touch& touch) { endDrag(touch); },
  });
}

void QVArmature::setTouchEnable(Callback<bool(const Touch&)> began, TouchCallback moved, TouchCallback ended,
                                TouchCallback cancelled) {
  touchListener.remove();
  touchListener =
      listen(TouchListener{std::move(began), std::move(moved), std::move(ended), std::move(cancelled)});
}

void QVArmature::disableTouch() {
  touchListener.remove();
  moveListener.remove();
}

void QVArmature::backToStartLocation() {
  // Moves add up, so what is left of an earlier glide would carry it past its place.
  stopAction(kGlideTag);
  run(moveTo(kGlideSeconds, startLocation), kGlideTag);
}

bool QVArmature::beginDrag(const Touch& touch) {
  onTouchBeganCallback(touch);
  return NodraHelper3::isPointInArmature(this, touch.location);
}

void QVArmature::drag(const Touch& touch) {
  // Moves by the finger's step and not to the finger, so the armature keeps its offset from it.
  // From (100, 50), a step of (5, -3) leads to (105, 47).
  setPosition(position() + touch.delta());
  onTouchMovedCallback(touch);
}

void QVArmature::endDrag(const Touch& touch) {
  setPosition(position() + touch.delta());
  onTouchEndedCallback(touch);
  backToStartLocation();
}

}  // namespace namespaceQV
