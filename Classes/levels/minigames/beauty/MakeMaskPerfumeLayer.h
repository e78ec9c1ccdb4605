// Making the face mask: three flowers are stirred in a bowl and spooned into a jar.
#pragma once

#include "Classes/levels/minigames/beauty/FlowerJarPopup.h"

class MakeMaskPerfumeLayer final : public FlowerJarPopup {
 public:
  static Ref<MakeMaskPerfumeLayer> create() { return make<MakeMaskPerfumeLayer>(); }

  MakeMaskPerfumeLayer();

  bool isWaitingForFlower() const override;

 private:
  void startGame() override;
  void playAddFlowerAnimation(int kind, const Bone& choice) override;
};
