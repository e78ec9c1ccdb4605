/*
 * Sizes itself to the visible area and runs its named animations. `play` finds one by name, starts
 * it and switches the ticks on; `tick` advances them all, completes those that are due, and
 * switches itself off when none plays.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Director.h"
#include "engine/ui/UiAnimation.h"

namespace engine {

Layout::Layout() {
  Node::setAnchor({});
  Node::setContentSize(director().view().visibleSize());
  setPosition(director().view().visibleOrigin());
}

// Defined here, where `UiAnimation` is complete, because the `unique_ptr`s have to delete it.
Layout::~Layout() = default;

void Layout::addAnimation(std::unique_ptr<UiAnimation> animation) {
  animations_.push_back(std::move(animation));
}

UiAnimation* Layout::findAnimation(const std::string& name) const {
  // If two share a name, the one added first is found.
  const auto found = std::ranges::find(animations_, name, &UiAnimation::name);
  return found == animations_.end() ? nullptr : found->get();
}

bool Layout::hasAnimation(const std::string& name) const {
  return findAnimation(name) != nullptr;
}

void Layout::play(const std::string& name, Callback<void()> onComplete) {
  UiAnimation* animation = findAnimation(name);
  if (!animation) return logProblem("not found %s animation!", name.c_str());
  animation->play(std::move(onComplete));
  setTicking(true);
}

void Layout::stop(const std::string& name) {
  if (UiAnimation* animation = findAnimation(name)) animation->stop();
}

bool Layout::isPlaying(const std::string& name) const {
  const UiAnimation* animation = findAnimation(name);
  return animation && animation->isPlaying();
}

void Layout::tick(float seconds) {
  for (const auto& animation : animations_) animation->advance(seconds);
  // Only now, because one that a callback starts has not lived through this step.
  for (const auto& animation : animations_) animation->completeIfDue();
  // Asked after the callbacks, so that an animation started there keeps the ticks on.
  setTicking(std::ranges::any_of(animations_, &UiAnimation::isPlaying));
}

}  // namespace engine
