// Level 3: a messy room. The player sweeps and mops the floor, mends the desk, cleans the workbench, mends
// the tea table and picks a tablecloth.
#pragma once

#include "Classes/levels/LevelScript.h"

class CleanTableLayer;
class FixDeskLayer;
class FixTeaTableLayer;

class Level3 final : public LevelScript {
 public:
  static Ref<Level3> create() { return make<Level3>(); }

  Level3();

  bool init() override;

  // Nothing in the game calls these.
  // Rolls the cart in. From then on it keeps the touches on it from what lies behind.
  void showShoppingCart();
  // A listener that claims no touch.
  void initTouchEvent();

 private:
  bool initModel();
  bool initTools();
  // The piles are part of the model.
  static void initRubbish() {}
  bool initItemChooseLayer();
  template <class Kind = Armature>
  Ref<Kind> addToRoom(const std::string& armature, const std::string& movement, int z);

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolLeaveRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolTouchBegan(SpaTool& tool, Vec2 location) override;

  // ---- The floor

  void sweep(SpaTool& broom, const std::string& target);
  void onPileSwept();
  void onSweepRubbishDone();
  void initRubbishTouchEvent();
  void showRubbishBox();
  void throwHeapAway();
  void sendTrashCanOff();
  void showBucket();
  void showWater();
  void showMop();
  void onFloorMopped(SpaTool& mop, Vec2 lastPuddle);

  // ---- The furniture

  void showFixDeskLayer();
  void onFixDeskDone();
  void appearStorageRackItem();
  void showCleanTableLayer();
  void onCleanTableDone();
  void appearMachine();
  void showFixTeaTableLayer();
  void onFixTeaTableDone();
  bool onDeskClothSelected(Node& item);

  void finishPopupStep(const char* toolName, const char* sparklingBone);
  void showInRoom(std::initializer_list<const char*> bones);

  Ref<Armature> rackArmature;
  Ref<Armature> rubbishHeapArmature;
  Ref<Armature> waterArmature;
  Ref<Armature> trashCanArmature;
  Ref<QVArmature> cartArmature;
  std::vector<Ref<Armature>> rubbishArmatures;
  ListenerHandle heapTouchListener;
  int sweptCount = 0;

  PopupSlot<FixDeskLayer> fixDeskLayer;
  PopupSlot<CleanTableLayer> cleanTableLayer;
  PopupSlot<FixTeaTableLayer> fixTeaTableLayer;
  Ref<ChooseItemLayer> tableclothChooser;
};
