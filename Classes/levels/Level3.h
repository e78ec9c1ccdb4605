// Level 3: cleaning and repairing the room.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level3 final : public LevelScript {
 public:
  static Ref<Level3> create() { return make<Level3>(); }

  Level3() : LevelScript({.number = 3}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
