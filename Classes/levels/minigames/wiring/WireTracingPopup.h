// A popup in which the player joins wires: a finger goes down on one end, and draws a crackling trail of
// sparks to the other. An end is a bone whose name contains "target"; its partner has "_s" added.
#pragma once

#include <set>

#include "Classes/levels/minigames/MiniGamePopup.h"

class WireTracingPopup : public MiniGamePopup {
 public:
  // Whether a wire can be traced from this bone now.
  bool isLooseEnd(const Bone& bone) const;
  // Null when there is none.
  Bone* partnerOf(const Bone& end) const;

 protected:
  enum class TracedFrom { EitherEnd, FirstEnd };

  WireTracingPopup(const std::string& firstMovement, bool inContentNode, TracedFrom tracedFrom);

  void initUI() override;
  // The finger has come from `start` to its partner.
  virtual void joinWire(Bone& start) = 0;
  void gameComplete();

 private:
  void startGame() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void startTrail(Vec2 location);
  void stopTracing();
  void onWireConnected();

  const TracedFrom tracedFrom;
  Ref<Armature> hintArmature;  // until the first wire is joined
  Ref<ParticleSystem> trailParticle;
  Bone* startBone = nullptr;
  Bone* partnerBone = nullptr;
  std::set<const Bone*> linkedBones;
  EffectId electricSoundId = 0;
};
