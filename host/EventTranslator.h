// Turns SDL's events into the engine's touches, keys and notices. It needs no window, only its size.
#pragma once

#include <SDL_events.h>

#include <map>

#include "engine/core/Geometry.h"
#include "host/Pinch.h"

class EventTranslator final {
 public:
  // In the units of mouse events, which on a dense screen are not pixels.
  explicit EventTranslator(engine::Size window) : window_(window) {}

  void handle(const SDL_Event& event);
  // Once a frame, before the engine's step.
  void advance(float seconds) { pinch_.advance(seconds); }

  bool isMinimised() const { return minimised_; }

 private:
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleMotion(const SDL_MouseMotionEvent& event);
  void handleWheel(const SDL_MouseWheelEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void cancelTouches();

  bool isOnFrame(engine::Vec2 inWindow) const;
  // A point over a bar, or outside the window, is held at the frame's edge.
  engine::Vec2 toWorld(engine::Vec2 inWindow) const;

  engine::Size window_;
  bool minimised_ = false;
  bool control_ = false;
  bool mouseIsDown_ = false;
  Pinch pinch_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  int lastFinger_ = Pinch::kSecondFinger;
};
