/*
 * Turns a source file into takes, each with a name, its timing and a `start` function that builds
 * a new node whenever it is called. The ending of the source's name picks the reader, which bakes
 * the source before the engine loads the result, and `takesOf` then filters by name. The `start`
 * functions run after their reader has returned, and more than once when a camera measures before
 * it films, so they hold copies or references of their own and no pointers into local data.
 */
#include "tools/preview/Takes.h"

#include <nlohmann/json.hpp>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/RigData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Atlas.h"
#include "engine/scene/ParticleEffect.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Svg.h"

namespace preview {
namespace {

using namespace engine;
using bake::BadSource;
using bake::Json;

// The middle of a drawing 640 wide and 960 high, measured from its top left corner.
constexpr Vec2 kDesignCentre{320, 480};

Vec2 screenCentre() {
  return director().view().visibleRect().centre();
}

// Passes the thing through, or turns a null result into an error that names the source, so that
// callers can use it at once.
template <class T>
Ref<T> loaded(Ref<T> thing, const fs::path& source) {
  if (!thing) throw BadSource(source.string(), "the engine cannot load it");
  return thing;
}

// Makes one still take for each piece, put where the drawing has it, so that pieces shown together
// fit as they were drawn.
std::vector<Take> piecesOf(const Oven& oven, const fs::path& source) {
  oven.bake(source);
  bake::Job job = oven.job(source);
  const bake::Sheet sheet(job, source);
  const bake::Svg drawing(sheet.text());
  bake::Pieces packed;
  packed.addSheet(job, source);
  const Ref<Atlas> atlas = loaded(Atlas::load(bake::atlasOf(source)), source);

  std::vector<Take> takes;
  for (const bake::Sheet::Entry& piece : sheet.pieces()) {
    const bool single = !piece.file.empty();
    const Ref<SpriteFrame> frame =
        loaded(single ? SpriteFrame::load(piece.file) : atlas->frame(piece.id), source);
    // A piece with a file of its own uses its stated box or else the bounds of its layer; a packed
    // one uses the box found when packing. The box is copied, as `packed` does not outlive this
    // function.
    const bake::Box box =
        single ? piece.box.value_or(drawing.bounds(piece.layer)) : packed.find(piece.id)->box;
    const auto start = [frame, box] {
      const Ref<Sprite> sprite = Sprite::createWithFrame(frame);
      // A box at x 300 and 40 wide has its centre at 320, which is the middle of the screen.
      sprite->setPosition(inWorld(box.x + box.width / 2, box.y + box.height / 2));
      return sprite;
    };
    takes.push_back({.name = piece.id, .start = start});
  }
  return takes;
}

// A rig may have no file of its own, so it is baked through one that extends it. That one stands on the
// centre, which leaves each bone where it is drawn.
std::vector<Take> movementsOf(const Oven& oven, const fs::path& source) {
  const std::string name = source.string();
  const std::string file = source.stem().string() + ".preview.ExportJson";
  const Json extension = {{"file", file},
                          {"armature", name},
                          {"extends", "/" + name},
                          {"origin", {kDesignCentre.x, kDesignCentre.y}}};
  oven.bakeText("preview.rig.json", extension.dump());
  // The order matters: what an earlier call loaded under this file name goes first, then the new
  // file is loaded, and only then is it removed from the resources.
  armatures().unload(file);
  armatures().load(file);
  files::remove(file);
  const Ref<const RigData> rig = loaded(armatures().find(name), source);

  std::vector<Take> takes;
  for (const MovementData& movement : rig->movements) {
    // Counted before the take is added, so it equals the movement's place in the rig, which is
    // what `play` is given.
    const int index = static_cast<int>(takes.size());
    const auto start = [rig, index] {
      const Ref<Armature> armature = make<Armature>();
      armature->initWithRig(rig);
      armature->setPosition(screenCentre());
      armature->play(index);
      return armature;
    };
    // The third movement, if it loops and has one event, reads like "#2 loop, hit at 0.35".
    std::string note = formatText("#%d%s", index, movement.loops ? " loop" : "");
    for (const FrameEventData& event : movement.events) {
      note += formatText(", %s at %.2f", event.name.c_str(), event.time);
    }
    takes.push_back({.name = movement.name,
                     .note = note,
                     .length = movement.length,
                     .loops = movement.loops,
                     .start = start});
  }
  return takes;
}

// The layout at rest, then each of its animations.
std::vector<Take> animationsOf(const Oven& oven, const fs::path& source) {
  oven.bake(source);
  const Json layout = oven.job(source).readJson(source);
  // Loads a layout afresh at each call, so that no take sees what an animation did to another's
  // nodes.
  const auto load = [source, file = layout.at("file").get<std::string>()] {
    return loaded(Layout::load(file), source);
  };

  std::vector<Take> takes{{.name = "rest", .fillsScreen = true, .start = load}};
  // A layout without animations gives an empty object here, and so only the "rest" take.
  const Json animations = layout.value("animations", Json::object());
  for (const auto& [name, animation] : animations.items()) {
    // Copies the name, because the JSON it comes from is gone by the time this runs.
    const auto start = [load, name = name] {
      Ref<Layout> root = load();
      root->play(name);
      return root;
    };
    takes.push_back({.name = name,
                     .length = animation.value("length", 0.f),
                     .loops = animation.value("loop", false),
                     .fillsScreen = true,
                     .start = start});
  }
  return takes;
}

std::vector<Take> effectsOf(const Oven& oven, const fs::path& source) {
  oven.bake(source);
  const Json effects = oven.job(source).readJson(source).at("effects");
  std::vector<Take> takes;
  for (const auto& effect : effects.items()) {
    const std::string& file = effect.key();
    Take take{.name = fs::path(file).stem(), .start = [file] {
                const Ref<ParticleSystem> system = ParticleSystem::create(file);
                system->setPosition(screenCentre());
                return system;
              }};
    // Loaded here for its timing, which also reports a broken effect before any take of it is
    // started.
    const Ref<const ParticleEffect> settings = loaded(ParticleEffect::load(file), source);
    for (const Emitter& emitter : settings->emitters) {
      // The emitter that ends last decides: a delay of 0.2, a duration of 1 and a least life of
      // 0.5 give 1.7 s. Counting the least life ends the take when the last particles may begin to
      // vanish, not after the longest-lived has gone.
      take.length = std::max(take.length, emitter.delay + emitter.duration + emitter.life.least);
    }
    // Its end is as empty as its start.
    take.loops = true;
    takes.push_back(take);
  }
  return takes;
}

std::vector<Take> allTakesOf(const Oven& oven, const fs::path& source) {
  const std::string name = source.string();
  if (name.ends_with(".svg")) return piecesOf(oven, source);
  if (name.ends_with(".rig.json")) return movementsOf(oven, source);
  if (name.ends_with(".layout.json")) return animationsOf(oven, source);
  if (name.ends_with(".particles.json")) return effectsOf(oven, source);
  throw BadSource(name, "is no sheet, rig, layout or particle source");
}

}  // namespace

// Gives the takes in the order of `names`, and within one pattern in the order of the source.
// "walk*" finds each take whose name starts with "walk", and "*" finds all. A take that two names
// match comes twice.
std::vector<Take> takesOf(const Oven& oven, const fs::path& source, const std::vector<std::string>& names) {
  std::vector<Take> all = allTakesOf(oven, source);
  if (all.empty()) throw BadSource(source.string(), "has nothing to show");
  if (names.empty()) return all;

  std::vector<Take> chosen;
  for (const std::string& name : names) {
    const size_t before = chosen.size();
    std::ranges::copy_if(all, std::back_inserter(chosen), [&](const Take& take) {
      return name.ends_with('*') ? take.name.starts_with(name.substr(0, name.size() - 1)) : take.name == name;
    });
    // Checked for each name, so one misspelt name is reported even when the others are found.
    if (chosen.size() == before) throw BadSource(source.string(), "has no \"" + name + "\"");
  }
  return chosen;
}

// Starts all the takes at once under one node. The longest sets the length and whether the whole
// counts as a loop; of equals, the first. `takes` must not be empty, since the result of
// max_element is used unchecked.
Take together(const std::string& name, const std::vector<Take>& takes) {
  const auto start = [takes] {
    Ref<Node> group = Node::create();
    for (const Take& take : takes) group->addChild(take.start());
    return group;
  };
  const Take& longest = *std::ranges::max_element(takes, {}, &Take::length);
  return {
      .name = name, .length = longest.length, .loops = longest.loops, .fillsScreen = true, .start = start};
}

// Drawings count y downwards and the world upwards, so y is turned over: (320, 480) lands on the
// screen's centre, and (330, 470) lies 10 to the right of it and 10 above.
Vec2 inWorld(double x, double y) {
  return screenCentre() +
         Vec2{static_cast<float>(x) - kDesignCentre.x, kDesignCentre.y - static_cast<float>(y)};
}

}  // namespace preview
