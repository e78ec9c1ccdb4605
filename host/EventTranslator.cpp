/*
 * Turns SDL's window, key, mouse and finger events into the engine's input. Presses count only on
 * the frame, the part of the window that shows the game, and every position is converted to world
 * coordinates on the way. The mouse acts as one finger, or with Control held as a pinch, and real
 * fingers get numbers of their own. Losing focus or being minimised cancels all touches, so that
 * none stays down when its release goes elsewhere.
 */
#include "host/EventTranslator.h"

#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "host/Letterbox.h"

using namespace engine;

namespace {

constexpr int kMouseFinger = 0;

Vec2 pointAt(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// SDL copies real fingers to the mouse and the mouse to a finger; the copies are left out.
void EventTranslator::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return director().end();
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) handleButton(event.button);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) handleMotion(event.motion);
      return;
    case SDL_MOUSEWHEEL:
      return handleWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handleFinger(event.tfinger);
      return;
    default:
      return;
  }
}

void EventTranslator::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_ = {static_cast<float>(event.data1), static_cast<float>(event.data2)};
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return cancelTouches();
    case SDL_WINDOWEVENT_MINIMIZED:
      // Touches end before the engine hears that it is in the background.
      cancelTouches();
      minimised_ = true;
      return input().postBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Both events can follow one minimising, or come without any; the flag lets one foreground
      // through for each background.
      if (std::exchange(minimised_, false)) input().postForeground();
      return;
    default:
      return;
  }
}

void EventTranslator::handleKey(const SDL_KeyboardEvent& event) {
  // Remembered from key events for the next click. cancelTouches() clears it, as the release of
  // Control may go to another window.
  control_ = event.keysym.mod & KMOD_CTRL;
  const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
  // A held key repeats its press, and only the first is passed on.
  if (back && !event.repeat) input().postKey(Key::Back, event.type == SDL_KEYDOWN);
}

void EventTranslator::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 pointer = pointAt(event.x, event.y);
  // Any left press or release ends the pinch under way, so that a press with Control begins a new
  // one.
  pinch_.lift();
  if (event.type == SDL_MOUSEBUTTONUP) {
    // Posted only if the press was: one beside the frame, or one that began a pinch, has no touch
    // to end.
    if (std::exchange(mouseIsDown_, false)) input().postTouchUp(kMouseFinger, toWorld(pointer));
    return;
  }
  if (!isOnFrame(pointer)) return;
  if (control_) return pinch_.grab(toWorld(pointer));
  mouseIsDown_ = true;
  input().postTouchDown(kMouseFinger, toWorld(pointer));
}

void EventTranslator::handleMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 location = toWorld(pointAt(event.x, event.y));
  if (mouseIsDown_) input().postTouchMove(kMouseFinger, location);
  pinch_.drag(location);
}

void EventTranslator::handleWheel(const SDL_MouseWheelEvent& event) {
  const Vec2 pointer = pointAt(event.mouseX, event.mouseY);
  if (!mouseIsDown_ && isOnFrame(pointer)) pinch_.turnWheel(toWorld(pointer), event.preciseY);
}

void EventTranslator::handleFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives fingers as fractions of the window, the mouse in window units; from here on both are
  // alike.
  const Vec2 point = window_.at({event.x, event.y});
  // A finger's id is unique only within its touch device, so the device is part of the key.
  const std::pair key{event.touchId, event.fingerId};
  if (event.type == SDL_FINGERDOWN) {
    if (!isOnFrame(point)) return;
    // A finger whose release was lost keeps its number, so that the engine ends its old touch.
    return input().postTouchDown(fingers_.try_emplace(key, ++lastFinger_).first->second, toWorld(point));
  }
  const auto finger = fingers_.find(key);
  // Unknown if it came down beside the frame or before touches were cancelled; its moves and
  // release are then dropped.
  if (finger == fingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) return input().postTouchMove(finger->second, toWorld(point));
  input().postTouchUp(finger->second, toWorld(point));
  fingers_.erase(finger);
}

void EventTranslator::cancelTouches() {
  pinch_.lift();
  mouseIsDown_ = false;
  control_ = false;
  fingers_.clear();
  // The records above are emptied too, so that a late move or release of an old touch is not
  // posted.
  input().postCancelAllTouches();
}

bool EventTranslator::isOnFrame(Vec2 inWindow) const {
  return placeFrame(director().view().frameSize(), window_).contains(inWindow);
}

Vec2 EventTranslator::toWorld(Vec2 inWindow) const {
  const View& view = director().view();
  const Rect frame = placeFrame(view.frameSize(), window_);
  // With a frame 640 wide that starts at 100, a pointer at 420 gives 0.5. One at 50 gives 0, so a
  // drag that leaves the frame goes on along its edge.
  const Vec2 fraction{std::clamp((inWindow.x - frame.origin.x) / frame.size.width, 0.f, 1.f),
                      std::clamp((inWindow.y - frame.origin.y) / frame.size.height, 0.f, 1.f)};
  return view.toWorld(view.frameSize().at(fraction));
}
