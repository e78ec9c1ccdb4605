// A node that plays a particle file about its origin, from the moment that it is on stage. Particles turn and
// scale with it, but stay where they are when it moves: a moving system leaves a trail.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem final : public Node {
 public:
  // Empty, and logged, when the file is missing or damaged.
  static Ref<ParticleSystem> create(const std::string& file);

  explicit ParticleSystem(const std::string& file);
  ~ParticleSystem() override;

  bool init() override;

  // Drops the particles under way and plays from the start.
  void restart();
  // Whether the last particle has gone. An effect that loops never finishes.
  bool isFinished() const;
  void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
  int particleCount() const;

  // These replace what the file says, for all of this system's emitters.
  // How far from the origin a particle may start, to either side.
  void setPositionVariance(Vec2 variance);
  // The longer side of a particle at its birth and at its end, in points.
  void setStartSize(float size);
  void setEndSize(float size);

 protected:
  void tick(float seconds) override;
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  class Stream;

  std::vector<Stream> streams_;           // one for each emitter
  std::optional<Vec2> previousPosition_;  // at the last step
  bool removesWhenFinished_ = false;
};

}  // namespace engine
