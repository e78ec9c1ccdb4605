// A thing that falls apart before the player's eyes. Its parts, the bones "part_1" and on, become tools, and
// each snaps in when it is let go near its own place, "target_1" and on.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

struct Reassembly {
  int partCount = 0;
  float snapDistance = 0;
  int looseLook = 0;             // the display of a part's bone that its tool shows
  bool draggedAsPlaced = false;  // while dragged, a part looks as it will in its place
  int partsZ = 0;
};

class ReassemblyPopup : public MiniGamePopup {
 protected:
  // The movements that all such armatures have, by index.
  static constexpr int kBreakUp = 1;
  static constexpr int kPartPlaced = 3;
  static constexpr int kPartMissed = 4;

  static constexpr int kSparkleZ = 30;
  static constexpr float kPartStagger = 0.1f;

  ReassemblyPopup(PopupOptions options, Reassembly job);

  // Calls `initTool` once the parts lie where they are to be picked up.
  virtual void onBrokenUp() = 0;
  virtual void onAllPartsPlaced() = 0;

  // Plays the break-up.
  void startGame() override;
  void onToolUp(SpaTool& tool, Vec2 point) override;

  void initTool();
  // Of the bones "<prefix>_1" and on, one for each part.
  void setLooks(const char* prefix, int display);

 private:
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void snapIn(SpaTool& part, Bone& place);
  void setToolDone();

  const Reassembly job;
  int placedCount = 0;
};
