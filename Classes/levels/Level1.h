// Level 1: shopping in the supermarket.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level1 final : public LevelScript {
 public:
  static Ref<Level1> create() { return make<Level1>(); }

  Level1() : LevelScript({.number = 1}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
