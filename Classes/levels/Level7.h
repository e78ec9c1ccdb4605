// Level 7: dressing up.
#pragma once

#include "Classes/levels/LevelScript.h"

class Level7 final : public LevelScript {
 public:
  static Ref<Level7> create() { return make<Level7>(); }

  Level7() : LevelScript({.number = 7}) {}

  bool init() override { return initLevel("ui/level.ExportJson"); }
};
