// What one ".ExportJson" file holds: an armature, the rigs nested in it, and the atlases that they draw on.
#pragma once

#include <deque>

#include "engine/armature/RigData.h"
#include "engine/render/Atlas.h"

namespace engine {

struct ArmatureFile {
  std::string path;
  std::vector<std::string> atlasPaths;
  std::vector<Ref<Atlas>> atlases;   // empty until they are loaded
  std::vector<size_t> frameAtlases;  // those whose pieces are loose frames
  std::deque<RigData> rigs;          // they point at each other, so they must not move
  const RigData* armature = nullptr;

  // Reads and checks everything but the atlases. Empty, and logged, on failure. Safe on any thread.
  static Ref<ArmatureFile> read(const std::string& path);

  // Gives each picture its frame, once `atlases` are filled in. False when an atlas or a piece is missing.
  bool bindPictures();
};

}  // namespace engine
