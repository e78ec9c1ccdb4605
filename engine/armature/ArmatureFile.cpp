#include "engine/armature/ArmatureFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kLongestMovement = 24 * 60 * 60;  // its frames still fit an int

void check(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

const Json::array_t& listAt(const Json& object, const char* field) {
  return object.at(field).get_ref<const Json::array_t&>();
}

size_t readIndex(const Json& value, size_t count) {
  check(value.is_number_unsigned() && value.get<size_t>() < count, "an index is out of range");
  return value;
}

int readDisplayIndex(const Json& value, const BoneData& bone) {
  return value == -1 ? -1 : static_cast<int>(readIndex(value, bone.displays.size()));
}

Vec2 readPair(const Json& pair) {
  return {pair.at(0), pair.at(1)};
}

DisplayData readDisplay(const Json& json, const ArmatureFile& file) {
  using Kind = DisplayData::Kind;
  if (json.is_null()) return {};
  if (json.contains("rig")) {
    // Only a rig that has been read can be named, so none can hold itself.
    const RigData& rig = file.rigs[readIndex(json.at("rig"), file.rigs.size())];
    const std::string movement = json.at("play");
    check(movement.empty() || std::ranges::count(rig.movements, movement, &MovementData::name) > 0,
          "a nested armature lacks its movement");
    return {.kind = Kind::Armature, .rig = &rig, .movement = movement};
  }
  const Size size{json.at("size").at(0), json.at("size").at(1)};
  if (!json.contains("piece")) return {.kind = Kind::Area, .size = size};
  return {.kind = Kind::Picture,
          .centre = readPair(json.at("centre")),
          .size = size,
          .atlas = readIndex(json.at("atlas"), file.atlasPaths.size()),
          .piece = json.at("piece")};
}

BoneData readBone(const Json& json, size_t boneCount, const ArmatureFile& file) {
  BoneData bone;
  bone.name = json.at("name");
  if (!json.at("parent").is_null()) bone.parent = readIndex(json.at("parent"), boneCount);
  bone.position = readPair(json.at("position"));
  bone.rotation = json.at("rotate");
  bone.scale = readPair(json.at("scale"));
  bone.opacity = json.at("opacity");
  bone.displayOpacity = json.at("displayOpacity");
  bone.z = json.value("z", 0);
  for (const Json& display : listAt(json, "displays")) bone.displays.push_back(readDisplay(display, file));
  bone.display = readDisplayIndex(json.at("display"), bone);
  return bone;
}

void checkParents(const std::vector<BoneData>& bones) {
  for (const BoneData& bone : bones) {
    size_t depth = 0;
    for (auto parent = bone.parent; parent; parent = bones[*parent].parent) {
      check(++depth < bones.size(), "a bone follows itself");
    }
  }
}

BoneKeys readKeys(const Json& json, const BoneData& bone) {
  BoneKeys keys{.pose = PoseTracks::read(json)};
  for (const Json& key : json.value("display", Json::array())) {
    keys.display.push_back({key.at(0), readDisplayIndex(key.at(1), bone)});
  }
  for (const Json& key : json.value("play", Json::array())) {
    const float time = key.at(0);
    keys.play.push_back({time, key.at(1)});
  }
  return keys;
}

MovementData readMovement(const Json& json, const std::vector<BoneData>& bones) {
  MovementData movement;
  movement.name = json.at("name");
  movement.length = json.at("length");
  check(movement.length >= 0 && movement.length <= kLongestMovement, "a movement has an impossible length");
  movement.loops = json.at("loop");
  movement.shown.resize(bones.size());
  for (const Json& bone : listAt(json, "show")) movement.shown[readIndex(bone, bones.size())] = true;
  for (const Json& keys : listAt(json, "keys")) {
    const size_t bone = readIndex(keys.at("bone"), bones.size());
    movement.keys.emplace_back(bone, readKeys(keys, bones[bone]));
  }
  for (const Json& event : listAt(json, "events")) {
    movement.events.push_back({event.at(0), readIndex(event.at(1), bones.size()), event.at(2)});
  }
  return movement;
}

RigData readRig(const Json& json, const ArmatureFile& file) {
  RigData rig;
  rig.name = json.at("name");
  const Json::array_t& bones = listAt(json, "bones");
  for (const Json& bone : bones) rig.bones.push_back(readBone(bone, bones.size(), file));
  checkParents(rig.bones);
  for (const Json& movement : listAt(json, "movements"))
    rig.movements.push_back(readMovement(movement, rig.bones));
  check(!rig.movements.empty(), "a rig has no movements");
  return rig;
}

void readInto(ArmatureFile& file, const Json& json) {
  for (const Json& atlas : listAt(json, "atlases")) file.atlasPaths.push_back(atlas);
  file.atlases.resize(file.atlasPaths.size());
  for (const Json& atlas : listAt(json, "frames"))
    file.frameAtlases.push_back(readIndex(atlas, file.atlases.size()));
  for (const Json& rig : listAt(json, "rigs")) file.rigs.push_back(readRig(rig, file));
  if (!json.at("armature").is_null())
    file.armature = &file.rigs[readIndex(json.at("armature"), file.rigs.size())];
}

// The same picture in the middle of a frame that is at least as large.
Ref<SpriteFrame> widened(Ref<SpriteFrame> frame, Size size) {
  if (size.width <= frame->size.width && size.height <= frame->size.height) return frame;
  auto wider = std::make_shared<SpriteFrame>(*frame);
  wider->ink.origin += size.centre() - frame->size.centre();
  wider->size = size;
  return wider;
}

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
    readInto(*file, Json::parse(*text));
  } catch (const std::exception& fault) {
    logBadFile(path, fault.what());
    return nullptr;
  }
  return file;
}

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
