// Making the perfume: three flowers are stirred in a jug and poured into a bottle.
#pragma once

#include "Classes/levels/minigames/beauty/FlowerJarPopup.h"

class MakePerfumeLayer final : public FlowerJarPopup {
 public:
  static Ref<MakePerfumeLayer> create() { return make<MakePerfumeLayer>(); }

  MakePerfumeLayer();

  bool isWaitingForFlower() const override;

 private:
  void playAddFlowerAnimation(int kind, const Bone& choice) override;
};
