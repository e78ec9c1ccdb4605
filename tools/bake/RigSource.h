// A rig as its author means it: merged with the rig that it extends, its ranges spelled out, and every file
// that it names relative to the assets.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/Fields.h"

namespace bake {

struct RigSource {
  // `within` are the rigs that led here, by extending or nesting.
  static RigSource read(Job& job, const fs::path& path, std::vector<fs::path> within);

  // The bones that a name, a range, a "@group" or "*" stands for.
  std::vector<size_t> select(const std::string& selector, const std::string& entry, size_t depth = 0) const;
  size_t boneIndex(const std::string& name, const std::string& entry) const;

  std::string file;
  std::string armature;
  std::vector<fs::path> sheets;
  std::vector<fs::path> frames;
  Point origin{320, 480};
  std::vector<Json> bones;
  Json groups = Json::object();
  std::vector<Json> movements;
};

// The place of the object with that "name".
std::optional<size_t> indexOfNamed(const std::vector<Json>& objects, const std::string& name);

}  // namespace bake
