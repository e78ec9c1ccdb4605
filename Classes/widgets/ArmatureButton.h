// A button drawn by an armature. It appears, idles, answers a finger at once as it comes down, and
// disappears.
#pragma once

#include "Classes/EngineApi.h"

// The movement of each role, by index.
struct ArmatureButtonDef {
  static constexpr int kNone = -1;

  int appearIndex = kNone;
  int idleIndex = kNone;
  int disappearIndex = kNone;
  int clickIndex = kNone;
};

class ArmatureButton : public Node {
 public:
  // It takes no touches before it has appeared. Empty when there is no such armature.
  static Ref<ArmatureButton> create(const std::string& armatureName, const ArmatureButtonDef& def);

  bool initWithArmatureName(const std::string& armatureName, const ArmatureButtonDef& def);

  void appear();
  void disappear();
  // Only the look of a click.
  void playClickAnimation();

  bool getTouchEnable() const { return touchEnable; }
  void setTouchEnable(bool enabled) { touchEnable = enabled; }

  Callback<void()> clickCallback;

 protected:
  virtual void appearDone();
  virtual void disappearDone() {}
  virtual void onArmatureClick();
  virtual void onClickAnimationDone() { touchEnable = true; }

 private:
  bool onTouchBegan(const Touch& touch);
  // Without a movement, `done` follows at once.
  void playThen(int movement, void (ArmatureButton::*done)());

  ArmatureButtonDef movements;
  Ref<Armature> armature;
  bool touchEnable = false;
};
