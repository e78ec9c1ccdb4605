// Level 5: decorating, and the photo.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level5 final : public LevelScript {
 public:
  static Ref<Level5> create() { return make<Level5>(); }

  Level5() : LevelScript({.number = 5}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
