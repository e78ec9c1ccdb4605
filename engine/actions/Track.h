// Values that go from key to key over time, as the baker writes them for rigs and layouts.
#pragma once

#include <vector>

#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"

namespace simdjson::dom {
class element;
}

namespace engine {

struct Track {
  struct Key {
    float time = 0;
    Vec2 value;
    Ease ease = Ease::Linear;  // shapes the way to this key
  };

  std::vector<Key> keys;  // in order of time

  bool isEmpty() const { return keys.empty(); }
  // Holds the first key's value before it and the last one's after it. With no keys it is `otherwise`.
  Vec2 at(float time, Vec2 otherwise = {}) const;
};

// What can be keyed of any node. A single number is the `x` of its track.
struct PoseTracks {
  Track move;     // from rest
  Track rotate;   // from rest
  Track scale;    // a factor on the rest scale
  Track opacity;  // 0 to 1

  // Reads those four fields of an object, each a list of `[time, x, y, easing]`. Throws a `std::exception`
  // for the file's reader to report.
  static PoseTracks read(const simdjson::dom::element& object);
};

}  // namespace engine
