// A piece of the user interface; by itself a panel that shows nothing. It is anchored at its middle, hands
// its opacity down, and can follow one finger at a time.
#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// `Ended` is a release on the widget. A release elsewhere, or while it cannot be touched, is `Cancelled`.
enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Widget : public Node {
 public:
  using TouchCallback = Callback<void(Widget& sender, TouchPhase)>;

  static Ref<Widget> create() { return make<Widget>(); }

  Widget();

  // Its kind, such as "Button" or "CheckBox".
  virtual std::string_view description() const { return "Widget"; }

  // Where its items are children: itself, or a scroll view's inner container.
  virtual Node& content() { return *this; }

  // While it is disabled, neither it nor any widget below it takes a touch.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Whether it takes and swallows touches itself. At first only buttons, check boxes and scroll views do.
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // Whether what is below it is cut off at its edges, for drawing and for the touches of widgets.
  void setClipping(bool clipping) { clipping_ = clipping; }

  // Whether a finger at this world point would reach it, were nothing in front.
  bool isHit(Vec2 world) const;
  // Whether a finger is down on it.
  bool isPressed() const { return pressed_; }

  void onExit() override;

  TouchCallback onTouch;

 protected:
  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override;

  // Whether it takes touches, is shown, and is enabled like all widgets above it.
  bool isTouchable() const;
  void setSwallows(bool swallows) { listener_.setSwallows(swallows); }

  // Tells `onTouch`.
  virtual void handleTouch(const Touch& touch, TouchPhase phase);
  virtual void pressedChanged() {}

 private:
  bool begin(const Touch& touch);
  void move(const Touch& touch);
  void end(const Touch& touch, TouchPhase phase);
  void setPressed(bool pressed);

  ListenerHandle listener_;
  std::optional<int> finger_;
  bool enabled_ = true;
  bool touchEnabled_ = false;
  bool clipping_ = false;
  bool pressed_ = false;
};

// The direct children of a node as a layout shows them: for a scroll view, its items.
const std::vector<Ref<Node>>& itemsOf(Node& parent);

// Searches `root` and all below it for a widget that must be there. Null, and logged as a problem, when there
// is none of that name and kind. `Node::find` is for those that may be missing.
template <class T = Widget>
T* requireWidget(Node* root, const std::string& name) {
  T* widget = root ? root->find<T>(name) : nullptr;
  if (!widget) logProblem("not found %s widget!", name.c_str());
  return widget;
}

}  // namespace engine
