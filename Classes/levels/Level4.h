// Level 4: the oven blows up. The player glues its glass, unscrews its hatch, joins its wires, welds its
// cracks and chooses a new look for it.
#pragma once

#include "Classes/levels/LevelScript.h"
#include "Classes/levels/SwipePrompt.h"

class FixGlassesLayer;
class FixOvenWireLayer;

class Level4 final : public LevelScript {
 public:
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

  Ref<Armature> trayArmature;
  Ref<ChooseItemLayer> ovenChooser;
  Ref<SwipePrompt> swipePrompt = SwipePrompt::create();
  PopupSlot<FixOvenWireLayer> fixOvenWireLayer;
  PopupSlot<FixGlassesLayer> fixGlassesLayer;
  int removedNailCount = 0;
};
