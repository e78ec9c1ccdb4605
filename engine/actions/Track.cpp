/*
 * Reads keyed tracks from baked JSON and samples them at a time. `readTrack` refuses keys that go
 * back in time, and the binary search in `Track::at` depends on that order.
 */
#include "engine/actions/Track.h"

#include <stdexcept>

#include "engine/files/BakedJson.h"

namespace engine {
namespace {

Track readTrack(baked::Value object, const char* field) {
  Track track;
  if (!baked::has(object, field)) return track;
  for (const baked::Value key : baked::List(object[field])) {
    const float time = baked::number(key.at(0));
    const std::optional<Ease> ease = easeNamed(baked::text(key.at(3)));
    if (!ease) throw std::runtime_error("a key has an unknown easing");
    // Equal times pass, which makes the value jump there.
    if (!track.isEmpty() && time < track.keys.back().time) throw std::runtime_error("keys are out of order");
    track.keys.push_back({time, {baked::number(key.at(1)), baked::number(key.at(2))}, *ease});
  }
  return track;
}

}  // namespace

Vec2 Track::at(float time, Vec2 otherwise) const {
  if (keys.empty()) return otherwise;
  // Finds the first key strictly later than `time`. Of keys that share a time the last one counts,
  // and the division below never has a zero span.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

PoseTracks PoseTracks::read(const simdjson::dom::element& object) {
  return {readTrack(object, "move"), readTrack(object, "rotate"), readTrack(object, "scale"),
          readTrack(object, "opacity")};
}

}  // namespace engine
