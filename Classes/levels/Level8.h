// Level 8: the snack counter.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level8 final : public LevelScript {
 public:
  static Ref<Level8> create() { return make<Level8>(); }

  Level8() : LevelScript({.number = 8}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
