// Level 4: repairing the oven.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level4 final : public LevelScript {
 public:
  static Ref<Level4> create() { return make<Level4>(); }

  Level4() : LevelScript({.number = 4}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
