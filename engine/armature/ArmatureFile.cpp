/*
 * Reads a baked armature file into rigs, then ties their pictures to atlas frames in a separate
 * step. The readers check each index against the list it points into, so lists are read before
 * whatever refers to them. A fault throws from any depth, and `ArmatureFile::read` turns it into a
 * log entry and a null result. `bindPictures` needs the slots in `atlases` filled first, as
 * reading leaves them null.
 */
#include "engine/armature/ArmatureFile.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/BakedJson.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using baked::number;
using baked::pair;
using baked::text;
using Json = baked::Value;

constexpr float kLongestMovement = 24 * 60 * 60;  // its frames still fit an int

void check(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

baked::List listAt(Json object, const char* field) {
  return baked::List(object[field]);
}

// `get` gives an error for anything but a whole number of 0 or more, so a negative index fails
// like one that is too large.
size_t readIndex(Json value, size_t count) {
  std::uint64_t index = 0;
  check(!value.get_uint64().get(index) && index < count, "an index is out of range");
  return index;
}

// -1 stands for no display, and anything else must be one of the bone's own.
int readDisplayIndex(Json value, const BoneData& bone) {
  std::int64_t index = 0;
  if (!value.get_int64().get(index) && index == -1) return -1;
  return static_cast<int>(readIndex(value, bone.displays.size()));
}

DisplayData readDisplay(Json json, const ArmatureFile& file) {
  using Kind = DisplayData::Kind;
  // A null entry still takes its place in the list, so the indices of the displays after it hold.
  if (json.is_null()) return {};
  if (baked::has(json, "rig")) {
    // Only a rig that has been read can be named, so none can hold itself.
    const RigData& rig = file.rigs[readIndex(json["rig"], file.rigs.size())];
    const std::string movement = text(json["play"]);
    // An empty name passes unchecked.
    check(movement.empty() || std::ranges::count(rig.movements, movement, &MovementData::name) > 0,
          "a nested armature lacks its movement");
    // Keeps the address of the rig, so adding to `rigs` must not move those already read.
    return {.kind = Kind::Armature, .rig = &rig, .movement = movement};
  }
  const Vec2 extent = pair(json["size"]);
  const Size size{extent.x, extent.y};
  // Without a piece it has only a size, and `bindDisplays` passes it over.
  if (!baked::has(json, "piece")) return {.kind = Kind::Area, .size = size};
  return {.kind = Kind::Picture,
          .centre = pair(json["centre"]),
          .size = size,
          .atlas = readIndex(json["atlas"], file.atlasPaths.size()),
          .piece = text(json["piece"])};
}

BoneData readBone(Json json, size_t boneCount, const ArmatureFile& file) {
  BoneData bone;
  bone.name = text(json["name"]);
  // The parent may be a bone not read yet, so only the range is checked here. `checkParents` looks
  // for loops once all are in.
  if (!Json(json["parent"]).is_null()) bone.parent = readIndex(json["parent"], boneCount);
  bone.position = pair(json["position"]);
  bone.rotation = number(json["rotate"]);
  bone.scale = pair(json["scale"]);
  bone.opacity = number(json["opacity"]);
  bone.displayOpacity = number(json["displayOpacity"]);
  bone.z = baked::valueOr(json, "z", 0);
  for (const Json display : listAt(json, "displays")) bone.displays.push_back(readDisplay(display, file));
  // Must come after the displays, whose count limits the index.
  bone.display = readDisplayIndex(json["display"], bone);
  return bone;
}

void checkParents(const std::vector<BoneData>& bones) {
  for (const BoneData& bone : bones) {
    size_t depth = 0;
    for (auto parent = bone.parent; parent; parent = bones[*parent].parent) {
      // Among 3 bones a chain has at most 2 parents, so a third step means a loop. A lone bone
      // that names itself fails at the first.
      check(++depth < bones.size(), "a bone follows itself");
    }
  }
}

BoneKeys readKeys(Json json, const BoneData& bone) {
  BoneKeys keys{.pose = PoseTracks::read(json)};
  if (baked::has(json, "display")) {
    for (const Json key : listAt(json, "display")) {
      keys.display.push_back({number(key.at(0)), readDisplayIndex(key.at(1), bone)});
    }
  }
  if (baked::has(json, "play")) {
    for (const Json key : listAt(json, "play")) keys.play.push_back({number(key.at(0)), text(key.at(1))});
  }
  return keys;
}

MovementData readMovement(Json json, const std::vector<BoneData>& bones) {
  MovementData movement;
  movement.name = text(json["name"]);
  movement.length = number(json["length"]);
  check(movement.length >= 0 && movement.length <= kLongestMovement, "a movement has an impossible length");
  movement.loops = baked::as<bool>(json["loop"]);
  // One flag for each bone, false unless "show" lists it. `Armature::begin` reads the flags by
  // bone index.
  movement.shown.resize(bones.size());
  for (const Json bone : listAt(json, "show")) movement.shown[readIndex(bone, bones.size())] = true;
  for (const Json keys : listAt(json, "keys")) {
    const size_t bone = readIndex(keys["bone"], bones.size());
    movement.keys.emplace_back(bone, readKeys(keys, bones[bone]));
  }
  for (const Json event : listAt(json, "events")) {
    movement.events.push_back({number(event.at(0)), readIndex(event.at(1), bones.size()), text(event.at(2))});
  }
  return movement;
}

RigData readRig(Json json, const ArmatureFile& file) {
  RigData rig;
  rig.name = text(json["name"]);
  const baked::List bones = listAt(json, "bones");
  for (const Json bone : bones) rig.bones.push_back(readBone(bone, bones.size(), file));
  checkParents(rig.bones);
  for (const Json movement : listAt(json, "movements"))
    rig.movements.push_back(readMovement(movement, rig.bones));
  // An armature takes the first pose of movement 0 as soon as it is set up, so there must be one.
  check(!rig.movements.empty(), "a rig has no movements");
  return rig;
}

void readInto(ArmatureFile& file, Json json) {
  for (const Json atlas : listAt(json, "atlases")) file.atlasPaths.push_back(text(atlas));
  // Null slots, one for each path, to be filled before `bindPictures`.
  file.atlases.resize(file.atlasPaths.size());
  for (const Json atlas : listAt(json, "frames"))
    file.frameAtlases.push_back(readIndex(atlas, file.atlases.size()));
  // Added one at a time, so that `readDisplay` sees just the rigs before the one being read.
  for (const Json rig : listAt(json, "rigs")) file.rigs.push_back(readRig(rig, file));
  if (!Json(json["armature"]).is_null())
    file.armature = &file.rigs[readIndex(json["armature"], file.rigs.size())];
}

// The same picture in the middle of a frame that is at least as large.
Ref<SpriteFrame> widened(Ref<SpriteFrame> frame, Size size) {
  if (size.width <= frame->size.width && size.height <= frame->size.height) return frame;
  // A copy, because the atlas's own frame may be shared by displays of other sizes.
  auto wider = std::make_shared<SpriteFrame>(*frame);
  // Keeps the picture centred: from 10 by 10 to 20 by 10 the centre moves from (5, 5) to (10, 5),
  // and the ink moves 5 to the right.
  wider->ink.origin += size.centre() - frame->size.centre();
  wider->size = size;
  return wider;
}

// Stops at the first missing piece. Displays before it keep the frames they were given.
bool bindDisplays(BoneData& bone, const ArmatureFile& file) {
  for (DisplayData& display : bone.displays) {
    if (display.kind != DisplayData::Kind::Picture) continue;
    const Ref<SpriteFrame> frame = file.atlases[display.atlas]->frame(display.piece);
    if (!frame) {
      logBadFile(file.path, file.atlasPaths[display.atlas] + " has no piece " + display.piece);
      return false;
    }
    display.frame = widened(frame, display.size);
  }
  return true;
}

}  // namespace

Ref<ArmatureFile> ArmatureFile::read(const std::string& path) {
  const std::optional<std::string> text = files::read(path);
  if (!text) return nullptr;
  auto file = std::make_shared<ArmatureFile>();
  file->path = path;
  try {
    // Inside the `try`, so that text which does not parse is reported like any other fault.
    const baked::Document document(*text);
    readInto(*file, document.root());
  } catch (const std::exception& fault) {
    logBadFile(path, fault.what());
    return nullptr;
  }
  return file;
}

// True only when each picture has its frame. The test for null atlases must come first, as
// `bindDisplays` uses them without looking.
bool ArmatureFile::bindPictures() {
  // An atlas that failed has said so itself.
  if (std::ranges::count(atlases, Ref<Atlas>()) > 0) return false;
  for (RigData& rig : rigs) {
    for (BoneData& bone : rig.bones) {
      if (!bindDisplays(bone, *this)) return false;
    }
  }
  return true;
}

}  // namespace engine
