/*
 * Moves widgets along keyed tracks, counted from the pose that each had when it was added, though
 * opacity keys are absolute. play() shows the first pose at once, and advance() moves the time and
 * poses again. The end is told separately, by completeIfDue(), from the time that advance() has
 * left.
 */
#include "engine/ui/UiAnimation.h"

namespace engine {

void UiAnimation::addTarget(Node& widget, PoseTracks tracks) {
  targets_.push_back(
      {refTo(widget), std::move(tracks), widget.position(), widget.scale(), widget.rotation()});
}

void UiAnimation::play(Callback<void()> onComplete) {
  playing_ = true;
  time_ = 0;
  onComplete_ = std::move(onComplete);
  pose();
}

void UiAnimation::stop() {
  playing_ = false;
  onComplete_ = {};
}

void UiAnimation::advance(float seconds) {
  if (!playing_) return;
  time_ += seconds;
  if (loops_) {
    time_ = std::fmod(time_, length_);
  } else if (time_ + kTimeTolerance >= length_) {
    // Set to the exact length, so that the last pose is the end's and the comparison in
    // completeIfDue() holds.
    time_ = length_;
  }
  pose();
}

void UiAnimation::completeIfDue() {
  if (!playing_ || time_ < length_) return;
  playing_ = false;
  // Taken out before it is called, so that a callback which plays this animation again keeps its
  // new one.
  std::exchange(onComplete_, {})();
}

void UiAnimation::pose() const {
  for (const Target& target : targets_) {
    const Ref<Node> widget = target.widget.lock();
    if (!widget) continue;
    const auto& [move, rotate, scale, opacity] = target.tracks;
    if (!move.isEmpty()) widget->setPosition(target.position + move.at(time_));
    if (!rotate.isEmpty()) widget->setRotation(target.rotation + rotate.at(time_).x);
    if (!scale.isEmpty()) widget->setScale(target.scale * scale.at(time_));
    if (!opacity.isEmpty()) widget->setOpacity(static_cast<int>(std::lround(opacity.at(time_).x * kOpaque)));
  }
}

}  // namespace engine
