// What can be listened to. `Node::listen` binds a listener to a node, `Input::listen` gives it a fixed
// priority.
#pragma once

#include <any>
#include <span>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {

// A finger, in world points.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return location - previous; }
};

// Hears one finger at a time. It hears more of a touch only if `onBegan` claims it, and then it always
// hears the end, even if it was disabled or paused meanwhile.
struct TouchListener {
  Callback<bool(const Touch&)> onBegan;
  Callback<void(const Touch&)> onMoved;
  Callback<void(const Touch&)> onEnded;
  Callback<void(const Touch&)> onCancelled;  // when empty, `onEnded` is called
  bool swallows = true;                      // no later listener is offered a touch that it claims
  bool enabled = true;
};

// Hears at once all the fingers of a frame that no `TouchListener` swallowed.
struct MultiTouchListener {
  Callback<void(std::span<const Touch>)> onBegan;
  Callback<void(std::span<const Touch>)> onMoved;
  Callback<void(std::span<const Touch>)> onEnded;  // also cancelled ones
  bool enabled = true;
};

enum class Key { Other = 0, Back = 6 };

struct KeyListener {
  Callback<void(Key)> onPressed;
  Callback<void(Key)> onReleased;
  bool swallows = false;  // no later listener hears the key
  bool enabled = true;
};

// In units of gravity.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct AccelerationListener {
  Callback<void(const Acceleration&)> onAcceleration;
  bool enabled = true;
};

// Hears what `Input::dispatch` sends under its name.
struct CustomListener {
  std::string name;
  Callback<void(const std::any& payload)> onEvent;
  bool enabled = true;
};

}  // namespace engine
