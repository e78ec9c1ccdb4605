// Bakes the movements of a rig: which bones each shows, their keys, and its frame events.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/bake/RigSource.h"

namespace bake {

// What the `display` and `play` keys of one bone may name.
struct BoneChoices {
  std::vector<std::string> pieces;  // by display index; empty where the display is no picture
  std::set<std::string> nestedMovements;

  // `value` is an index, a piece, or -1 or null for nothing.
  int displayIndex(const Json& value, const std::string& entry) const;
};

Json bakeMovements(const RigSource& rig, const std::vector<BoneChoices>& choices);

}  // namespace bake
