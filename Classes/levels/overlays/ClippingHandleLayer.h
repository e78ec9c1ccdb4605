// A magnifier over one spot, with the rest of the screen darkened. It reports a pinch, and has a close bone.
// Its owner makes a new one for each use.
#pragma once

#include <span>

#include "Classes/EngineApi.h"

class ClippingHandleLayer final : public Layer {
 public:
  static Ref<ClippingHandleLayer> create() { return make<ClippingHandleLayer>(); }

  // Each time that two fingers come closer than they have been.
  Callback<void(ClippingHandleLayer*)> scaleDownCallback;
  // The close bone was touched, and the magnifier is about to go.
  Callback<void()> closeCallback;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override { startAnmation(); }
  void onExit() override;

  void setTargetPosition(Vec2 worldPoint);
  void startAnmation();
  // Takes no more touches, shrinks away and removes itself.
  void dismiss();

  bool getTouchEnable() const { return touchEnable; }
  void setTouchEnable(bool enabled) { touchEnable = enabled; }
  Armature* getArmature() const { return armature.get(); }

 private:
  void initTouchEvent();
  void onTouchesBegan(std::span<const Touch> touches);
  void onTouchesMoved(std::span<const Touch> touches);
  bool checkBtnTouch(const Touch& touch) const;

  Ref<Sprite> stencil;
  Ref<Armature> armature;
  int leastDistance = 0;  // 0 until two fingers have moved
  bool touchEnable = true;
};
