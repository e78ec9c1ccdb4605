/*
 * Creates levels by index, with one small function per level stamped out from a template. The
 * position in the table is the index, so entry 0 makes Level1 and entry 7 makes Level8.
 */
#include "Classes/levels/LevelFactory.h"

#include "Classes/levels/Level1.h"
#include "Classes/levels/Level2.h"
#include "Classes/levels/Level3.h"
#include "Classes/levels/Level4.h"
#include "Classes/levels/Level5.h"
#include "Classes/levels/Level6.h"
#include "Classes/levels/Level7.h"
#include "Classes/levels/Level8.h"

namespace {

template <class Level>
Ref<BaseLevelLayer> createLevel() {
  return Level::create();
}

}  // namespace

const std::array<Ref<BaseLevelLayer> (*)(), kLevelCount> LEVEL_FACTORY_TABLE = {
    createLevel<Level1>, createLevel<Level2>, createLevel<Level3>, createLevel<Level4>,
    createLevel<Level5>, createLevel<Level6>, createLevel<Level7>, createLevel<Level8>,
};
