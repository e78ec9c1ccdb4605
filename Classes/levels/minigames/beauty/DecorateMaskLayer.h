// Decorating a carnival mask: a diamond, a feather and two gems go from the tray to their marks. Its opener
// loads `kFiles` first.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

class DecorateMaskLayer final : public MiniGamePopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/carnival_mask/secondary.ExportJson"};

  static Ref<DecorateMaskLayer> create() { return make<DecorateMaskLayer>(); }

  DecorateMaskLayer();

 private:
  void startGame() override;
  void initTools();
  void takeAwayPicture(const std::string& boneName);
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;
  void popOrnament(const Bone& place, Callback<void()> done);
  void setToolDone();
  void gameComplete() { reportCompletion(); }

  std::size_t finishedTools = 0;
};
