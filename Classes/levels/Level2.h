// Level 2: the check-out counter.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level2 final : public LevelScript {
 public:
  static Ref<Level2> create() { return make<Level2>(); }

  Level2() : LevelScript({.number = 2}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
