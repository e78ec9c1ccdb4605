// What there is to see of each kind of source: a rig's movements, a layout and its animations, a sheet's
// pieces, or particle effects.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "tools/preview/Oven.h"

namespace preview {

struct Take {
  std::string name;
  std::string note;  // stands behind the name
  float length = 0;  // in seconds; 0 for a still
  bool loops = false;
  bool fillsScreen = false;
  // Makes the thing anew, at its start and in its place on the screen.
  std::function<engine::Ref<engine::Node>()> start;
};

// Bakes and loads `source`, which is relative to the assets. With `names`, only those takes, in that order.
// Throws for a bad source or an unknown name.
std::vector<Take> takesOf(const Oven& oven, const fs::path& source, const std::vector<std::string>& names);

// One take of all of these at once.
Take together(const std::string& name, const std::vector<Take>& takes);

// Where a point of a sheet lies in the world.
engine::Vec2 inWorld(double x, double y);

}  // namespace preview
