// A thing that falls apart before the player's eyes. Its parts, the bones "part_1" and on, become tools, and
// each snaps in when it is let go near its own place: "target_1" and on, or the places that its table names.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

struct Reassembly {
  int partCount = 0;
  float snapDistance = 0;
  int looseLook = 0;             // the display of a part's bone that its tool shows
  bool draggedAsPlaced = false;  // while dragged, a part looks as it will in its place
  bool aimsAtPivot = false;      // a place is measured from its bone's pivot, else from its picture
  int partsZ = 0;
  int placedMovement = 3;  // by index
  int missedMovement = 4;
  const char* breakUpSound = nullptr;
  const char* places = "target";  // the prefix of the place bones
  float restingScale = 1;         // of a part's tool while it lies at home
};

class ReassemblyPopup : public MiniGamePopup {
 protected:
  static constexpr int kBreakUp = 1;  // the index of that movement in all such armatures

  static constexpr int kSparkleZ = 30;
  static constexpr float kPartStagger = 0.1f;

  ReassemblyPopup(PopupOptions options, Reassembly job);

  // The parts lie where they are to be picked up: calls `initTool`, and takes their pictures off the
  // armature.
  virtual void onBrokenUp();
  virtual void onAllPartsPlaced() = 0;

  // Plays the break-up.
  void startGame() override;
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;

  void initTool();
  // Of the bones "<prefix>_1" and on, one for each part.
  void setLooks(const char* prefix, int display);

 private:
  Vec2 pointOf(const Bone& place) const;
  void snapIn(SpaTool& part, Bone& place);
  void setToolDone();

  const Reassembly job;
  int placedCount = 0;
};
