/*
 * Turns a particle file into a checked list of emitters that all users of the path share. `load`
 * answers from a process-wide store and goes to the file only when the store has no effect for
 * that path. `readEffect` then walks the emitters, `readEmitter` fills and checks each, and
 * `readPicture` finds their frames through atlases kept in the same store. A failed check or atlas
 * is thrown up to `readEffect`, so a single bad emitter makes the whole effect empty.
 */
#include "engine/scene/ParticleEffect.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

// These keep a damaged file from flooding a frame with particles.
constexpr float kMostParticles = 1000;
constexpr float kShortestLoop = 0.1f;
constexpr float kLongestLife = 60;

struct Kept {
  std::map<std::string, Ref<const ParticleEffect>> effects;
  std::map<std::string, Ref<Atlas>> atlases;
};

// The atlas has logged its own line.
struct BadAtlas {};

void check(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

float numberOf(const PropertyList& value, const std::string& key) {
  const std::optional<float> number = value.number();
  check(number.has_value(), key + " is no number");
  return *number;
}

Ref<SpriteFrame> readPicture(const PropertyList& picture) {
  const std::string& path = picture["atlas"].text();
  const std::string& piece = picture["piece"].text();
  check(!path.empty(), "a picture names no atlas");
  // The reference points into the map, so the loaded atlas lands in its entry. A failed load
  // leaves a null there, which the next reader of that path tries again.
  Ref<Atlas>& atlas = processWide<Kept>().atlases[path];
  if (!atlas) atlas = Atlas::load(path);
  if (!atlas) throw BadAtlas();
  Ref<SpriteFrame> frame = atlas->frame(piece);
  check(frame != nullptr, path + " has no piece \"" + piece + "\"");
  return frame;
}

Emitter readEmitter(const PropertyList& fields) {
  const auto number = [&](const char* key) { return numberOf(fields[key], key); };
  // Any text but "true" counts as false without a fault, whereas a bad number throws.
  const auto flag = [&](const char* key) { return fields[key].text() == "true"; };
  const auto pair = [&]<class Pair>(const char* key, Pair& into) {
    const std::vector<PropertyList>& items = fields[key].items();
    check(items.size() == 2, std::string(key) + " is no pair");
    into = {numberOf(items[0], key), numberOf(items[1], key)};
  };

  const float count = number("count");
  // Checked before the cast, which drops a fraction: 2.7 becomes 2. The stream later divides by
  // the count, so it must not be 0.
  check(count >= 1 && count <= kMostParticles, "count is out of range");
  Emitter emitter{.count = static_cast<int>(count),
                  .delay = number("delay"),
                  .duration = number("duration"),
                  .loop = flag("loop"),
                  .attached = flag("attached"),
                  .even = flag("even"),
                  .drag = number("drag"),
                  .size = number("size"),
                  .endSize = number("endSize"),
                  .sizeVariance = number("sizeVariance"),
                  .pop = number("pop"),
                  .flutter = number("flutter"),
                  .sway = number("sway"),
                  .opacity = std::clamp(number("opacity"), 0.f, 1.f),
                  .fadeIn = number("fadeIn"),
                  .fadeOut = number("fadeOut")};
  pair("life", emitter.life);
  pair("at", emitter.at);
  pair("area", emitter.area);
  pair("radius", emitter.radius);
  pair("angle", emitter.angle);
  pair("speed", emitter.speed);
  pair("gravity", emitter.gravity);
  pair("rotate", emitter.rotate);
  pair("spin", emitter.spin);
  const auto [least, most] = emitter.life;
  // A particle's age is divided by its life at each draw, so the least life must lie above 0.
  check(least > 0 && least <= most && most <= kLongestLife, "life is out of range");
  check(emitter.delay >= 0 && emitter.drag >= 0, "delay or drag is negative");
  // A loop's room grows with its longest life over its duration: 60 / 0.1 + 1 makes about 601
  // rounds at worst. A single burst may last 0, and then bears all its particles in one step.
  check(emitter.duration >= (emitter.loop ? kShortestLoop : 0), "duration is too short");

  for (const PropertyList& picture : fields["pictures"].items())
    emitter.pictures.push_back(readPicture(picture));
  // Births pick a picture by remainder, which needs at least one.
  check(!emitter.pictures.empty(), "an emitter has no picture");
  return emitter;
}

Ref<const ParticleEffect> readEffect(const std::string& path) {
  const std::optional<PropertyList> root = PropertyList::load(path);
  if (!root) return nullptr;
  try {
    const auto effect = std::make_shared<ParticleEffect>();
    for (const PropertyList& fields : (*root)["emitters"].items())
      effect->emitters.push_back(readEmitter(fields));
    check(!effect->emitters.empty(), "it has no emitter");
    return effect;
  } catch (const std::runtime_error& error) {
    logBadFile(path, error.what());
    return nullptr;
  } catch (const BadAtlas&) {
    return nullptr;
  }
}

}  // namespace

Ref<const ParticleEffect> ParticleEffect::load(const std::string& path) {
  Ref<const ParticleEffect>& effect = processWide<Kept>().effects[path];
  // A null result is not remembered as a failure: the next call reads the file again.
  if (!effect) effect = readEffect(path);
  return effect;
}

void ParticleEffect::purge() {
  processWide<Kept>() = {};
}

}  // namespace engine
