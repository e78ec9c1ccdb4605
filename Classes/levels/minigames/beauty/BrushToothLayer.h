// Brushing Ivy's teeth: three spots come off, each after a little scrubbing. Its opener loads `kFiles` first.
#pragma once

#include <map>

#include "Classes/levels/minigames/MiniGamePopup.h"

class BrushToothLayer final : public MiniGamePopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/teeth/BigGirl.ExportJson",
                                                      "minigames/teeth/Level1Tools.ExportJson"};

  static Ref<BrushToothLayer> create() { return make<BrushToothLayer>(); }

  BrushToothLayer();

 private:
  void startGame() override { initTool(); }
  void initTool();
  void onToolDown(SpaTool& brush, Vec2 point) override;
  void onToolUp(SpaTool& brush, Vec2 point) override;
  void onToolEnterRect(SpaTool& brush, const std::string& rectName, Vec2 point) override;
  void onToolMoveInRect(SpaTool& brush, const std::string& rectName, Vec2 point) override;
  void targetFallAnimation(const std::string& boneName);
  void gameComplete() { reportCompletion(); }

  std::map<std::string, int> brushingTravel;  // inside each spot
  Vec2 lastBrushPoint;
};
