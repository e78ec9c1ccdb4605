// Mending the video camera: the player opens its cover, puts five parts back and puts the cover on again. Its
// opener loads `kFiles` first.
#pragma once

#include "Classes/levels/minigames/repair/ReassemblyPopup.h"

class FixVidiconLayer final : public ReassemblyPopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/camera/SecondaryMenuVidicon.ExportJson"};

  static Ref<FixVidiconLayer> create() { return make<FixVidiconLayer>(); }

  FixVidiconLayer();

  bool checkBoxCoverTouch(Vec2 worldPoint) const;

 private:
  void initUI() override;
  void onBrokenUp() override;
  void onToolUp(SpaTool& tool, Vec2 point) override;
  void onAllPartsPlaced() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void openCover();
  bool liftCover();

  Bone* cover = nullptr;
  Ref<Sprite> dragSprite;
};
