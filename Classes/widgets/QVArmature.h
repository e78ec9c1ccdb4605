// An armature that a finger can drag, and that glides back to where it stood when it is let go.
#pragma once

#include "Classes/EngineApi.h"
#include "engine/armature/Armature.h"

namespace namespaceQV {

class QVArmature final : public Armature {
 public:
  using TouchCallback = Callback<void(const Touch&)>;

  // Empty when no loaded file has that armature.
  static Ref<QVArmature> create(const std::string& armatureName);

  // Becoming movable takes its present position as the place to glide back to.
  void setMovable(bool movable);
  // The owner's own handlers, in place of earlier ones. A touch that `began` claims is swallowed.
  void setTouchEnable(Callback<bool(const Touch&)> began, TouchCallback moved = {}, TouchCallback ended = {},
                      TouchCallback cancelled = {});
  // Ends both kinds of listening.
  void disableTouch();
  void backToStartLocation();

  TouchCallback onTouchBeganCallback;  // also for a touch that misses it
  TouchCallback onTouchMovedCallback;
  TouchCallback onTouchEndedCallback;  // also for a cancelled touch

 private:
  bool beginDrag(const Touch& touch);
  void drag(const Touch& touch);
  void endDrag(const Touch& touch);

  ListenerHandle touchListener;
  ListenerHandle moveListener;
  Vec2 startLocation;
};

}  // namespace namespaceQV

using namespaceQV::QVArmature;
