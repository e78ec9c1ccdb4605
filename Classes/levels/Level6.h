// Level 6: face care and make-up.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level6 final : public LevelScript {
 public:
  static Ref<Level6> create() { return make<Level6>(); }

  Level6() : LevelScript({.number = 6}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
