// Level 6: face care and make-up. Three pimples are squeezed, a face mask is made, put on and rinsed off, and
// then Ivy gets blusher, eyelashes and a lip colour.
#pragma once

#include "Classes/levels/LevelScript.h"

class ClippingHandleLayer;
class MakeMasacaLayer;
class MakeMaskPerfumeLayer;
class ScissorLipStickBoxLayer;

class Level6 final : public LevelScript {
 public:
  // The model's movements, by index.
  enum class ModelAnimationDef { Idle = 1, Wince, Eager };

  static Ref<Level6> create() { return make<Level6>(); }

  Level6();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The sixth tool, which is not on the board and shows only while the mask is to be rinsed off.
  SpaTool* getSprinkler() const { return sprinkler.get(); }

  // Nothing in the game calls these.
  void showModelAnimation(ModelAnimationDef animation);
  // A listener that claims every touch and passes it on.
  void initTouchEvent();
  static void onAnimationCallback(Armature& /*armature*/, MovementEvent /*event*/,
                                  const std::string& /*movement*/) {}
  static void onAnimationFrameCallback(Bone& /*bone*/, const std::string& /*event*/) {}
  // Disables the board's tools, and stars in turn those that have no target left.
  void gameDone();
  // Counts a step that has no tool.
  void setDressUpDone();

 private:
  bool initModel();
  bool initTools();
  bool initChooseLayers();

  void onTipsLayerClosed(CoverLayer* cover) override;
  void updateModelExpression();

  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void onToolTouchBegan(SpaTool& tool, Vec2 location) override;
  template <class Popup>
  void showPopup(PopupSlot<Popup>& slot, Callback<void()> onDone);
  void showMakeMaskPerfumeLayer();
  void showMakeMasacaLayer();
  void showScissorLipStickBoxLayer();

  void zoomIn(SpaTool& glove, Bone& pimple);
  void showClippingHandleLayer(SpaTool& glove, Bone& pimple);
  void squeeze(SpaTool& glove, Bone& pimple);
  void onPimpleGone(SpaTool& glove);
  void zoomOut(SpaTool& glove);

  void onMakeMaskPerfumeDone();
  void paintMask(SpaTool& sponge);
  void rinseMask();

  void onMakeMasacaDone();
  void onScissorLipStickBoxDone();
  void changeTool(const std::string& name, const std::string& frame);
  bool onBlusherSelected(const Node& item);
  bool onEyelashSelected(const Node& item);
  bool onLipcolorSelected(const Node& item);
  void changeModelBlusherWithIndex(int index);
  void changeModelEyelashWithIndex(int index);
  void changeModelLipcolorWithIndex(int index);
  void putOn(const std::string& boneName, int index);
  void setDisplay(const std::string& boneName, int index);

  Ref<Layer> modelLayer = Layer::create();  // what zooms
  Ref<SpaTool> sprinkler;
  Ref<ChooseItemLayer> blusherChooser;
  Ref<ChooseItemLayer> eyelashChooser;
  Ref<ChooseItemLayer> lipChooser;
  PopupSlot<MakeMaskPerfumeLayer> maskPopup;
  PopupSlot<MakeMasacaLayer> mascaraPopup;
  PopupSlot<ScissorLipStickBoxLayer> giftBoxPopup;
  bool mascaraDone = false;
  bool giftBoxDone = false;
  bool lipColourApplied = false;
};
