#include "engine/actions/Track.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

Track readTrack(const nlohmann::json& object, const char* field) {
  Track track;
  if (!object.contains(field)) return track;
  for (const nlohmann::json& key : object.at(field)) {
    const float time = key.at(0);
    const std::optional<Ease> ease = easeNamed(key.at(3).get<std::string>());
    if (!ease) throw std::runtime_error("a key has an unknown easing");
    if (!track.isEmpty() && time < track.keys.back().time) throw std::runtime_error("keys are out of order");
    track.keys.push_back({time, {key.at(1), key.at(2)}, *ease});
  }
  return track;
}

}  // namespace

Vec2 Track::at(float time, Vec2 otherwise) const {
  if (keys.empty()) return otherwise;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

PoseTracks PoseTracks::read(const nlohmann::json& object) {
  return {readTrack(object, "move"), readTrack(object, "rotate"), readTrack(object, "scale"),
          readTrack(object, "opacity")};
}

}  // namespace engine
