// What the movements of a rig and the animations of a layout share: ranges in names, and lists of keys.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

// One name for each number of "flower_{1..4}". A name without a range stands for itself.
std::vector<std::string> expandRange(const std::string& name);

// One copy of an object for each number of the range in its "name", with that number for "{n}" in its texts.
std::vector<Json> expandNamed(const Json& object);

// Checks a list of `[time, value, easing]`, or one value for the whole `length`, and returns it as a list in
// which every key has all three.
Json readKeys(const Json& keys, double length, const std::string& entry);

// Bakes an object of `move`, `rotate`, `scale` and `opacity` into what the engine's `PoseTracks` reads: for
// each a list of `[time, x, y, easing]`, with y up. Any other property is a fault.
Json bakePoseTracks(const Json& properties, double length, const std::string& entry);

}  // namespace bake
