// What the cleaning popups do alike. The first tool sprays a wet film on a spot, which hands that spot to the
// second, the towel; the towel rubs until film and dirt are gone.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

// A spot is two bones, the dirt and its film. One of them is the tools' target, and the other is named after
// it.
struct Spots {
  std::string filmPrefix;     // before the target's name; empty if the film is the target
  std::string dirtPrefix;     // likewise
  Vec2 sprayOffset{50, -30};  // from the spot to where the sprayer works
};

class SprayAndWipePopup : public MiniGamePopup {
 public:
  static constexpr const char* kTowelSound = "sounds/level1/towel.mp3";

 protected:
  // Of the opacity of what a spray brings or takes away, every tenth of a second.
  static constexpr float kSprayFadeStep = 40;

  // `slots` is a constant table that begins with the sprayer and the towel.
  SprayAndWipePopup(PopupOptions options, std::span<const ToolSlot> slots, Spots spots);

  // When a spot has become the towel's. Disables a sprayer that has no spot left.
  virtual void onSpotSprayed();
  virtual void onAllSpotsWiped() = 0;

  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  // Takes the target from the tool and puts the tool back, while a copy of it plays its work near the target.
  void sprayAt(SpaTool& tool, const std::string& rectName, Vec2 offset, int z, Callback<void()> done);

  SpaTool& sprayer() const { return toolNamed(slots[0].name); }
  SpaTool& towel() const { return toolNamed(slots[1].name); }
  int spotCount() const { return slots[0].targetCount; }

 private:
  void startGame() override;
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

  const std::span<const ToolSlot> slots;
  const Spots spots;
  int cleanedCount = 0;
};
