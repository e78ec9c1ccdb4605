/*
 * Picks the baker by the ending of the source's name, which is case-sensitive and for JSON
 * includes the word before ".json", so a plain "door.json" is refused.
 */
#include "tools/bake/Bakers.h"

namespace bake {

void bakeSource(Job& job) {
  const std::string name = job.source().string();

  if (name.ends_with(".svg")) return bakeSheet(job);

  if (name.ends_with(".rig.json")) return bakeRig(job);

  if (name.ends_with(".layout.json")) return bakeLayout(job);

  if (name.ends_with(".particles.json")) return bakeParticles(job);

  if (name.ends_with(".font.json")) return bakeFont(job);

  if (name.ends_with(".sounds.json")) return bakeSounds(job);

  throw BadSource(name, "is no kind of source that the baker knows");
}

}  // namespace bake
