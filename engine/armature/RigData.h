// A rig as it was baked. All instances of an armature share it, and none changes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Track.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

struct RigData;

struct DisplayData {
  enum class Kind { Nothing, Picture, Area, Armature };

  Kind kind = Kind::Nothing;
  Vec2 centre;  // from the bone's origin
  Size size;

  size_t atlas = 0;
  std::string piece;
  Ref<SpriteFrame> frame;  // once the atlas is loaded

  const RigData* rig = nullptr;  // in the same file
  std::string movement;          // empty to rest in its first pose
};

struct BoneData {
  std::string name;
  std::optional<size_t> parent;
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float opacity = 1;
  float displayOpacity = 1;
  int z = 0;
  int display = -1;
  std::vector<DisplayData> displays;
};

template <class Value>
struct StepKey {
  float time = 0;
  Value value;
};

struct BoneKeys {
  PoseTracks pose;
  std::vector<StepKey<int>> display;
  std::vector<StepKey<std::string>> play;
};

struct FrameEventData {
  float time = 0;
  size_t bone = 0;
  std::string name;
};

struct MovementData {
  std::string name;
  float length = 0;
  bool loops = false;
  std::vector<bool> shown;                        // by bone
  std::vector<std::pair<size_t, BoneKeys>> keys;  // for the bones that have any
  std::vector<FrameEventData> events;             // in order of time
};

struct RigData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<MovementData> movements;  // at least one
};

}  // namespace engine
