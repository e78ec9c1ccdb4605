// The sound check for Ivy's microphone: the player slides six knobs along their tracks, and lets each go on
// its mark. Its opener loads `kFiles` first.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class MicrophoneLayer final : public MiniGamePopup {
 public:
  static inline const std::vector<std::string> kFiles{
      "minigames/microphone/SecondaryMenuMicrophone.ExportJson"};

  static Ref<MicrophoneLayer> create() { return make<MicrophoneLayer>(); }

  MicrophoneLayer();

  void onExit() override;

  // Those not yet set. Each is named after the bone that is its mark.
  const std::vector<Sprite*>& getKnobs() const { return knobs; }

 private:
  void initUI() override;
  void startGame() override { initTools(); }
  void initTools();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void stopNoise();

  Sprite* checkSpriteTouch(Vec2 worldPoint) const;
  // The point of that knob's track at a height, both in the world.
  Vec2 getTargetPosition(const std::string& knobName, float y) const;
  Vec2 placeOf(const std::string& boneName) const;
  // Whether the knob is on its mark, which its lamp then shows.
  bool checkButtonPosition(const Sprite& knob);
  void onButtonCheckDone(Sprite& knob);
  void gameComplete();

  Ref<Armature> hintArmature;
  std::vector<Sprite*> knobs;
  Sprite* heldKnob = nullptr;
  EffectId noiseId = 0;
};
