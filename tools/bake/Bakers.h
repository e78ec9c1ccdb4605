// The kinds of source, as docs/assets.md describes them. Each throws `BadSource` at the first fault.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

// Bakes the job's source as the ending of its name says.
void bakeSource(Job& job);

void bakeSheet(Job& job);
void bakeRig(Job& job);
void bakeLayout(Job& job);
void bakeParticles(Job& job);
void bakeFont(Job& job);
void bakeSounds(Job& job);

}  // namespace bake
