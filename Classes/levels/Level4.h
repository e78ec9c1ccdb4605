// Level 4: the oven blows up. The player glues its glass, unscrews its hatch, joins its wires, welds its
// cracks and chooses a new look for it.
#pragma once

#include <array>

#include "Classes/levels/LevelScript.h"
#include "Classes/levels/SwipePrompt.h"

class FixGlassesLayer;
class FixOvenWireLayer;

// The names of the tools of the board, top first, in the order in which they mend the oven.
extern const std::array<std::string, 5> LEVEL4_TOOL_NAMES;

class Level4 final : public LevelScript {
 public:
  // Indices into `LEVEL4_TOOL_NAMES`.
  enum Tool { kGlue, kScrewdriver, kWire, kWeld, kOven };

  static Ref<Level4> create() { return make<Level4>(); }

  Level4();

  bool init() override;

  // The oven's hatch opens by its nails, never by a touch.
  static bool checkOvenBoxCoverTouch(Vec2 /*worldPoint*/) { return false; }

 private:
  bool initModel();
  bool initTools();
  bool initItemSelectLayers();

  void onTipsLayerClosed(CoverLayer* cover) override;
  void burstAt(const Bone& bone);
  void applaud();

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolTouchBegan(SpaTool& tool, Vec2 location) override;

  void showFixGlassesLayer();
  void onFixGlassesDone();

  void unscrew(SpaTool& screwdriver, Bone& nail);
  void onNailOut(const Bone& nail);
  void onTrayMoved(const std::string& movement);
  void holdTrayUntil(int nails);

  void showFixWireLayer();
  void onFixWireDone();
  void closeWireBox(SpaTool& lid);

  void weldCrack(SpaTool& weld, Bone& crack);
  void onCrackWelded(SpaTool& weld, const Bone& crack);

  bool onItemSelected(const Node& item);
  void onOvenFinishedWithIndex(int tag);

  void setDisplay(const std::string& boneName, int index);
  SpaTool& tool(Tool which) const { return toolNamed(LEVEL4_TOOL_NAMES[which]); }
  static bool is(const SpaTool& candidate, Tool which) {
    return candidate.name() == LEVEL4_TOOL_NAMES[which];
  }

  Ref<Armature> trayArmature;
  Ref<ChooseItemLayer> ovenChooser;
  Ref<SwipePrompt> swipePrompt = SwipePrompt::create();  // in the content layer from the first nail on
  PopupSlot<FixOvenWireLayer> fixOvenWireLayer;
  PopupSlot<FixGlassesLayer> fixGlassesLayer;
  int removedNailCount = 0;
};
