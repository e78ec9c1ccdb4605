// A picture that the player picks up and drags: it grows to full size in the hand, follows the finger, and
// springs back home when it is let go. It has no targets; its owner decides what a move means.
#pragma once

#include <string>

#include "Classes/EngineApi.h"

class MakeUpTool final : public Sprite {
 public:
  // Empty when the picture cannot be loaded.
  static Ref<MakeUpTool> create(const std::string& file);

  bool initTool();

  // The size at rest. It takes it at once.
  void setDefaultScale(float scale);
  float getDefaultScale() const { return defaultScale; }
  // Makes where it stands now its home.
  void savePosition() { homePosition = position(); }
  Vec2 getHomePosition() const { return homePosition; }
  // Its first place is its home. It hides the node's own, so that a tool placed through a `Node&` has no home
  // until `savePosition`.
  void setPosition(Vec2 place);

  bool toolTouchBegin(const Touch& touch);
  void toolTouchMove(const Touch& touch);
  void toolTouchEnd(const Touch& touch);

  // These get the place of the finger in the world.
  Callback<void(MakeUpTool&, Vec2 point)> toolDownCallback;
  Callback<void(MakeUpTool&, Vec2 previous, Vec2 current)> toolMoveCallback;
  Callback<void(MakeUpTool&, Vec2 point)> toolUpCallback;  // also when the touch is cancelled

 private:
  bool homePending = true;
  float defaultScale = 0.8f;
  Vec2 initialAnchor;
  Vec2 homePosition;
};
