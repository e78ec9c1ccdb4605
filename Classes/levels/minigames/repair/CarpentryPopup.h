// Mending a piece of furniture with two broken boards. Two cuts of the saw free a board, a new one is laid
// in, two nails are put into it and the hammer drives them home. Each step hands the next tool its targets.
#pragma once

#include <array>

#include "Classes/levels/minigames/MiniGamePopup.h"

// What tells one piece of furniture from another.
struct Carpentry {
  std::array<ToolSlot, 4> tools;  // saw, board, nail, hammer
  std::string nailPlaces;         // "<nailPlaces>_1" and "_2" hold board 2, "_3" and "_4" board 1
  std::string boards;             // "<boards>_1" and "_2"
  std::string cracks;             // likewise
  int looseBoardLook = 0;
  int nailedBoardLook = 0;
  // A nail place shows this look only while the saw or the nail is meant for it, so that the player sees
  // which place is next. The places start with no look at all.
  int markLook = 0;
  int cutLook = 0;  // where the saw has been, until the board comes out
  // Whether the scene's first movement starts again when a board is laid, and at each blow of the hammer.
  // It always does when a nail is put in.
  bool boardReplaysScene = false;
  bool blowReplaysScene = false;
  // Where a board that is cut free sparkles: on the armature at the board's pivot, or else over its crack.
  bool cutFreeSparklesOnBoard = false;

  // The saw and the hammer at work. The offsets count from the nail place.
  std::string sawMovement;
  Vec2 sawOffset;
  std::string hammerMovement;
  Vec2 hammerOffset;
  Vec2 hammerHintOffset;
  // For a nail that sinks blow by blow: its display after each frame event of the hammer. The last blow
  // drives it in; without this table the end of the stroke does.
  std::map<std::string, int> nailLookAfterBlow;

  std::string praise;
};

class CarpentryPopup : public MiniGamePopup {
 public:
  // Each is null while that tool is not at work.
  const Armature* getSawArmature() const { return sawArmature.get(); }
  const Armature* getHammerArmature() const { return hammerArmature.get(); }

 protected:
  // `job` is a constant table.
  CarpentryPopup(PopupOptions options, const Carpentry& job);

 private:
  enum Tool { Saw, Board, Nail, Hammer };

  void startGame() override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool canClose() const override { return !hammerArmature; }

  void beginCut(Bone& place);
  void finishCut(Bone& place);
  void takeBoardOut(int board);
  void layBoard(Bone& board);
  void putNailIn(Bone& place);
  void beginHammering(Bone& place);
  void strike(Bone& place, const std::string& blow);
  void finishHammering(Bone& place);
  void gameComplete();

  SpaTool& toolFor(Tool tool) const { return toolNamed(job.tools[tool].name); }
  std::vector<std::string> nailPlacesOf(int board) const;
  void handOver(Tool tool, const std::vector<std::string>& targets);
  void aimAt(Tool tool, const std::vector<std::string>& targets);
  void replayScene();
  Ref<Armature> addWorker(Vec2 worldPoint, Callback<void()> done);
  Ref<Armature> addHint(const char* gesture, Vec2 worldPoint);
  void sparkleOn(const Bone& bone);
  void stopSawSound();

  const Carpentry& job;
  Ref<Armature> sawArmature;
  Ref<Armature> hammerArmature;
  Ref<Armature> sawHint;
  Ref<Armature> hammerHint;
  std::array<int, 4> toolUses{};
  std::map<int, int> drivenNails;  // by the number of their board
  EffectId sawSoundId = 0;
};
