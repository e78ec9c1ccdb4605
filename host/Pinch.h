// The two fingers that a mouse stands in for, mirrored about a point between them.
#pragma once

#include "engine/core/Geometry.h"

class Pinch final {
 public:
  static constexpr int kFirstFinger = 1;
  static constexpr int kSecondFinger = 2;

  // The pointer holds one finger. Dragging towards the middle of the frame closes them.
  void grab(engine::Vec2 pointer);
  void drag(engine::Vec2 pointer);
  bool isGrabbed() const { return state_ == State::Grabbed; }

  // Puts them down around the pointer; turning the wheel down (`notches` below 0) closes them.
  void turnWheel(engine::Vec2 pointer, float notches);
  // Once a frame: they follow the wheel smoothly, and lift when it has rested.
  void advance(float seconds);

  // As a cancel, so that a pinch never presses the button under one of its fingers.
  void lift();

 private:
  enum class State { Lifted, Grabbed, Wheeling };

  void putDown(State state, engine::Vec2 middle, engine::Vec2 reach);
  void moveTo(engine::Vec2 reach);

  State state_ = State::Lifted;
  engine::Vec2 middle_;
  engine::Vec2 reach_;  // from the middle to the first finger
  float wantedReach_ = 0;
  float rested_ = 0;
};
