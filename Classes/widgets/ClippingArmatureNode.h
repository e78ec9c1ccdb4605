// One hole of a game of tapping what pops up: an armature seen through a window, which plays one turn after
// another at random intervals. While a turn holds the window open, a tap on its "Target" bone counts; the
// owner judges the tap, and the node plays the answer. The owner passes its taps on, as the node has no
// listener.
#pragma once

#include "Classes/EngineApi.h"

namespace engine {
class ClippingNode;
}  // namespace engine

class ClippingArmatureNode final : public Node {
 public:
  static Ref<ClippingArmatureNode> create() { return make<ClippingArmatureNode>(); }

  bool init() override { return initDisplay("scope.png", "HammerGame"); }
  // The window is the ink of that sprite frame. False when the frame or the armature is missing.
  bool initDisplay(const std::string& stencilFrame, const std::string& armatureName);

  // True, and the window is closed for this turn, when the point lies on the target while it is open.
  bool onArmatureClicked(Vec2 worldPoint);

  // Turns, one after another, until `stopAnimation`.
  void startAnimation();
  void stopAnimation();
  void pauseAnimation();
  void resumeAnimation();
  // A single turn, straight away.
  void startPlayOnce();
  // After either, turns no longer follow one another until the next `startAnimation`.
  void appear();
  void disappear();
  // Back to rest; with `next`, the next turn follows after one to three whole seconds.
  void resetSelf(bool next);
  void nextTurn();
  // The owner's verdicts on a tap.
  void onClickRight();
  void onClickWrong();
  void onClickBoom();

  Armature* getMainArmature() const { return mainArmature.get(); }
  void setMainArmature(Ref<Armature> armature);
  bool getTouchEnable() const { return touchEnable; }
  void setTouchEnable(bool enabled) { touchEnable = enabled; }
  int getTargetType() const { return targetType; }
  void setTargetType(int type) { targetType = type; }
  // For the owner, which decides how often a bomb comes up.
  int getBoomProbability() const { return boomProbability; }
  void setBoomProbability(int percent) { boomProbability = percent; }

  Callback<void(int targetType, Armature& armature)> onTargetClicked;
  // Those that say so run once: each is cleared when it is called.
  Callback<void()> onAppearDone;     // once
  Callback<void()> onDisappearDone;  // once
  Callback<void()> onRightClicked;   // once
  Callback<void()> onWrongClicked;   // once
  Callback<void()> onPlayOnceDone;
  // Before every turn, to dress the target for it.
  Callback<void(Armature& armature)> onResetSelf;

 private:
  void frameEvent(Bone& bone, const std::string& event);
  void movementEvent(Armature& armature, MovementEvent event, const std::string& movement);
  void followTurns();
  void waitForTurn(int seconds);

  ClippingNode* clipper = nullptr;
  Ref<Armature> mainArmature;
  bool touchEnable = false;
  int targetType = 0;
  int boomProbability = 50;
};
