// The `create` of each level, by level index.
#pragma once

#include <array>

#include "Classes/GameTables.h"
#include "Classes/levels/BaseLevelLayer.h"

extern const std::array<Ref<BaseLevelLayer> (*)(), kLevelCount> LEVEL_FACTORY_TABLE;
