/*
 * Plays two fingers for a mouse by posting touches to the engine's input. A drag moves them at
 * once, while the wheel only sets a wanted reach that advance() approaches frame by frame. A grab
 * takes over from the wheel, and the wheel is ignored during a grab.
 */
#include "host/Pinch.h"

#include "engine/core/Director.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// In points, for each finger.
constexpr float kStartReach = 100;
constexpr float kLeastReach = 10;
constexpr float kGreatestReach = 300;
constexpr float kReachPerNotch = 24;
constexpr float kWheelSpeed = 240;

constexpr float kRestSeconds = 0.3f;

}  // namespace

void Pinch::grab(Vec2 pointer) {
  const Vec2 outwards = pointer - director().view().frameInWorld().centre();
  // Within one point of the centre there is no usable direction, so the fingers lie level.
  const Vec2 reach = (outwards.length() < 1 ? Vec2{1, 0} : outwards / outwards.length()) * kStartReach;
  putDown(State::Grabbed, pointer - reach, reach);
}

void Pinch::drag(Vec2 pointer) {
  if (isGrabbed()) moveTo(pointer - middle_);
}

void Pinch::turnWheel(Vec2 pointer, float notches) {
  if (isGrabbed() || notches == 0) return;
  if (state_ == State::Lifted) {
    putDown(State::Wheeling, pointer, {kStartReach, 0});
    wantedReach_ = kStartReach;
  }
  // From a reach of 100, one notch down wants 76, and five stop at 10.
  wantedReach_ = std::clamp(wantedReach_ + notches * kReachPerNotch, kLeastReach, kGreatestReach);
  rested_ = 0;
}

void Pinch::advance(float seconds) {
  if (state_ != State::Wheeling) return;
  // The comparison can be exact, since the clamp below ends on the wanted value itself.
  if (reach_.x == wantedReach_) {
    rested_ += seconds;
    if (rested_ >= kRestSeconds) lift();
    return;
  }
  const float step = kWheelSpeed * seconds;
  moveTo({std::clamp(wantedReach_, reach_.x - step, reach_.x + step), 0});
}

void Pinch::lift() {
  // A second lift must not cancel touches that are already gone.
  if (std::exchange(state_, State::Lifted) == State::Lifted) return;
  input().postTouchCancel(kFirstFinger);
  input().postTouchCancel(kSecondFinger);
}

void Pinch::putDown(State state, Vec2 middle, Vec2 reach) {
  lift();
  state_ = state;
  middle_ = middle;
  reach_ = reach;
  input().postTouchDown(kFirstFinger, middle_ + reach_);
  input().postTouchDown(kSecondFinger, middle_ - reach_);
}

void Pinch::moveTo(Vec2 reach) {
  reach_ = reach;
  input().postTouchMove(kFirstFinger, middle_ + reach_);
  input().postTouchMove(kSecondFinger, middle_ - reach_);
}
