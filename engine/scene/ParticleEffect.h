// What a particle file holds: emitters, back to front. docs/assets.md explains each setting; here y is up.
#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

struct Emitter {
  // Each particle draws its own number from a range.
  struct Range {
    float least = 0;
    float most = 0;
  };

  std::vector<Ref<SpriteFrame>> pictures;
  int count = 1;
  float delay = 0;
  float duration = 0;
  bool loop = false;
  bool attached = false;
  bool even = false;
  Range life;

  Vec2 at;
  Vec2 area;
  Range radius;
  Range angle;
  Range speed;
  float drag = 0;
  Vec2 gravity;

  float size = 0;
  float endSize = 0;
  float sizeVariance = 0;
  float pop = 0;
  Range rotate;
  Range spin;
  float flutter = 0;
  float sway = 0;
  float opacity = 1;
  float fadeIn = 0;
  float fadeOut = 0;
};

struct ParticleEffect {
  std::vector<Emitter> emitters;

  // Empty, and logged, when the file is missing or damaged. An effect is kept for the next burst.
  static Ref<const ParticleEffect> load(const std::string& path);
  // Lets go of what is kept. Running systems have their own pictures.
  static void purge();
};

}  // namespace engine
