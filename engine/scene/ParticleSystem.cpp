/*
 * Plays a particle effect with one stream per emitter, each holding its own copy of the emitter's
 * settings. Each tick ages and moves the living particles, drops the dead ones and then bears new
 * ones along the way that the system has gone since the last tick. Drawing changes no particle:
 * place, size and fade are worked out afresh from age and settings. Birthplaces are kept in the
 * parent's space and all other motion in the system's own.
 */
#include "engine/scene/ParticleSystem.h"

#include <random>

#include "engine/core/Chance.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ParticleEffect.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSwaysPerSecond = 0.8f;

struct Particle {
  // Borrowed from the emitter's `pictures`, which the stream holds as long as its particles.
  const SpriteFrame* picture = nullptr;
  Vec2 birthplace;  // where the system stood, in its parent
  Vec2 offset;      // from there, in the system's own measure
  Vec2 velocity;
  float age = 0;
  float life = 0;
  float sizeFactor = 1;
  float rotation = 0;
  float spin = 0;
  float phase = 0;  // of its sway and flutter
};

// Rises from 0 to 1 while `progress` goes through `span`; is 1 at once without one.
float ramp(float progress, float span) {
  // With a span of 0.25, progress 0.1 gives 0.4. A span of 0 never reaches the division, as
  // progress is not negative.
  return progress < span ? progress / span : 1;
}

}  // namespace

// The particles of one emitter. All their room is taken at the start.
class ParticleSystem::Stream {
 public:
  explicit Stream(Emitter emitter) : emitter_(std::move(emitter)), random_(entropy()) {
    // A loop's particles overlap from round to round. With count 20, life up to 3 and duration 2,
    // there is room for 20 * (3 / 2 + 1) = 50.
    const float rounds = emitter_.loop ? emitter_.life.most / emitter_.duration + 1 : 1;
    particles_.reserve(static_cast<size_t>(std::ceil(emitter_.count * rounds)));
    restart();
  }

  Emitter& emitter() { return emitter_; }
  int size() const { return static_cast<int>(particles_.size()); }
  bool isFinished() const { return !isEmitting() && particles_.empty(); }

  void restart() {
    // Keeps the room taken in the constructor, on which `bear` relies.
    particles_.clear();
    born_ = 0;
    untilNextBirth_ = emitter_.delay;
  }

  // The system went from one place to the other meanwhile; births are spread along that way.
  void advance(float seconds, Vec2 from, Vec2 to) {
    // Exponential, so that drag alone slows a particle equally over one long step or two short
    // ones.
    const float slowing = std::exp(-emitter_.drag * seconds);
    for (Particle& particle : particles_) {
      particle.age += seconds;
      particle.velocity = particle.velocity * slowing + emitter_.gravity * seconds;
      particle.offset += particle.velocity * seconds;
    }
    // Before the births, so that the newborn can use the room of the dead, and are not aged in the
    // step that bears them.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // With count 4, duration 1, a wait of 0.125 and a step of 0.5, births fall at 0.125 and 0.375,
    // a quarter and three quarters along the way. The wait is then 0.625, less the step 0.125
    // again. While emitting it is never below 0, so a step of 0 bears nothing and divides nothing.
    while (isEmitting() && untilNextBirth_ < seconds) {
      bear(mix(from, to, untilNextBirth_ / seconds));
      untilNextBirth_ += emitter_.duration / emitter_.count;
    }
    untilNextBirth_ -= seconds;
  }

  void draw(DrawList& list, const Transform& toWorld, const Transform& fromParent, Color tint,
            float opacity) const {
    for (const Particle& particle : particles_) {
      const float progress = particle.age / particle.life;
      const float alpha =
          emitter_.opacity * ramp(progress, emitter_.fadeIn) * ramp(1 - progress, emitter_.fadeOut);
      // Going back through the system's present transform cancels its later moves, so a loose
      // particle keeps its birthplace. An attached one starts from the system's origin and moves
      // along.
      const Vec2 origin = emitter_.attached ? Vec2() : fromParent.apply(particle.birthplace);
      list.addFrame(*particle.picture, toWorld * placeOf(particle, origin),
                    tint.premultiplied(opacity * alpha));
    }
  }

 private:
  bool isEmitting() const { return emitter_.loop || born_ < static_cast<size_t>(emitter_.count); }

  float between(float least, float most) {
    return mix(least, most, std::uniform_real_distribution<float>()(random_));
  }
  float pick(Emitter::Range range) { return between(range.least, range.most); }

  float nextAngle() {
    if (!emitter_.even) return pick(emitter_.angle);
    constexpr float kJitter = 0.2f;
    // Each birth of a round has its own slot, jittered about the middle. With count 4 and angles 0
    // to 360, the third has slot 2.5 and so 225, give or take 18.
    const float slot = static_cast<float>(born_ % emitter_.count) + 0.5f + between(-kJitter, kJitter);
    return mix(emitter_.angle.least, emitter_.angle.most, slot / emitter_.count);
  }

  void bear(Vec2 birthplace) {
    // Must come before `born_` goes up below, as the even angle is reckoned from it.
    const Vec2 direction = Transform::of({}, nextAngle()).xAxis;
    const Vec2 scatter = emitter_.area * Vec2{between(-1, 1), between(-1, 1)};
    const Particle particle{.picture = emitter_.pictures[born_++ % emitter_.pictures.size()].get(),
                            .birthplace = birthplace,
                            .offset = emitter_.at + scatter + direction * pick(emitter_.radius),
                            .velocity = direction * pick(emitter_.speed),
                            .life = pick(emitter_.life),
                            .sizeFactor = 1 + between(-1, 1) * emitter_.sizeVariance,
                            .rotation = pick(emitter_.rotate),
                            .spin = pick(emitter_.spin),
                            .phase = between(0, kTurn)};
    // Without room the birth is dropped, though it still counts in `born_`; the list never grows.
    if (particles_.size() < particles_.capacity()) particles_.push_back(particle);
  }

  // From the space of its picture to the system's.
  Transform placeOf(const Particle& particle, Vec2 origin) const {
    const float progress = particle.age / particle.life;
    // A quarter of a sine wave: the particle swells quickly at first, then eases into full size.
    // Halfway through `pop` it has about 0.71 of it.
    const float popped = std::sin(ramp(progress, emitter_.pop) * kPi / 2);
    const float size = mix(emitter_.size, emitter_.endSize, progress) * particle.sizeFactor * popped;
    const Size picture = particle.picture->size;
    // The longer side gets the size: a picture of 40 by 20 at size 10 is scaled by 0.25, to 10 by
    // 5.
    const float scale = size / std::max(picture.width, picture.height);

    const auto wave = [&](float perSecond) {
      return std::cos(particle.phase + kTurn * perSecond * particle.age);
    };
    const Vec2 position = origin + particle.offset + Vec2{emitter_.sway * wave(kSwaysPerSecond), 0};
    // Goes between 1 and -1 and scales the width alone, so the picture narrows, shows mirrored and
    // widens again, like a turning leaf.
    const float facing = emitter_.flutter > 0 ? wave(emitter_.flutter) : 1;
    // The right-hand transform works first: it puts the picture's centre on the origin, so that
    // turning and scaling go about its middle.
    return Transform::of(position, particle.rotation + particle.spin * particle.age,
                         {scale * facing, scale}) *
           Transform{.offset = -picture.centre()};
  }

  Emitter emitter_;
  std::mt19937 random_;
  std::vector<Particle> particles_;
  size_t born_ = 0;
  float untilNextBirth_ = 0;
};

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
  return make<ParticleSystem>(file);
}

ParticleSystem::ParticleSystem(const std::string& file) {
  // A failed load leaves no streams, which `init` then reports as failure.
  if (const Ref<const ParticleEffect> effect = ParticleEffect::load(file)) {
    streams_.reserve(effect->emitters.size());
    for (const Emitter& emitter : effect->emitters) streams_.emplace_back(emitter);
  }
  setTicking(true);
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init() {
  return !streams_.empty();
}

void ParticleSystem::restart() {
  for (Stream& stream : streams_) stream.restart();
  // Otherwise the first births would be spread along the way from the old place.
  previousPosition_.reset();
}

bool ParticleSystem::isFinished() const {
  return std::ranges::all_of(streams_, &Stream::isFinished);
}

int ParticleSystem::particleCount() const {
  int count = 0;
  for (const Stream& stream : streams_) count += stream.size();
  return count;
}

void ParticleSystem::setPositionVariance(Vec2 variance) {
  // Read only at birth, so particles under way keep their places.
  for (Stream& stream : streams_) stream.emitter().area = variance;
}

void ParticleSystem::setStartSize(float size) {
  // Read at each draw, so this and the end size also change particles under way.
  for (Stream& stream : streams_) stream.emitter().size = size;
}

void ParticleSystem::setEndSize(float size) {
  for (Stream& stream : streams_) stream.emitter().endSize = size;
}

void ParticleSystem::tick(float seconds) {
  // The first step has no earlier place, so its births all happen where the system stands now.
  const Vec2 from = previousPosition_.value_or(position());
  for (Stream& stream : streams_) stream.advance(seconds, from, position());
  previousPosition_ = position();
  if (removesWhenFinished_ && isFinished()) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld, float opacity) {
  // A system scaled to 0 has no inverse and nothing to show.
  const std::optional<Transform> fromParent = transform().inverse();
  if (!fromParent) return;
  for (const Stream& stream : streams_) stream.draw(list, toWorld, *fromParent, color(), opacity);
}

}  // namespace engine
