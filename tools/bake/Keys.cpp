/*
 * Expands number ranges in names and brings lists of keys into one full form. Both expansions take
 * the leftmost range first and call themselves for what follows it, so several ranges in one name
 * give every combination. Pose tracks pass through `readKeys` for time and easing, then through
 * `poseValue`, which makes two numbers of any property's value.
 */
#include "tools/bake/Keys.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "tools/bake/Fields.h"

namespace bake {
namespace {

constexpr const char* kDefaultEasing = "sineInOut";

struct Range {
  std::string before;
  std::string after;
  int first = 0;
  int last = 0;
};

// Checks the digits before `stoi` sees them, so it can neither throw nor overflow: the largest
// bound is 9999. Signs and blanks are refused too.
int rangeBound(const std::string& digits, const std::string& name) {
  constexpr size_t kMostDigits = 4;
  if (digits.empty() || digits.size() > kMostDigits ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    throw BadSource(name, "a range is written {1..4}");
  }
  return std::stoi(digits);
}

std::optional<Range> rangeIn(const std::string& name) {
  // Without a "{" or a "..", `npos` runs through both searches and ends as "no range".
  const size_t dots = name.find("..", name.find('{'));
  const size_t close = name.find('}', dots);
  if (close == std::string::npos) return {};
  // The brace nearest to the dots opens the range: "{n}_{1..4}" has its dots at 6 and opens at 4,
  // which leaves "{n}_" in `before`.
  const size_t open = name.rfind('{', dots);
  Range range{.before = name.substr(0, open),
              .after = name.substr(close + 1),
              .first = rangeBound(name.substr(open + 1, dots - open - 1), name),
              .last = rangeBound(name.substr(dots + 2, close - dots - 2), name)};
  if (range.first > range.last) throw BadSource(name, "the range runs backwards");
  return range;
}

// Works on the dumped text, so the mark is replaced at every depth, in children and field names as
// well. A value stays a text: "{n}" becomes "3", not 3.
Json withNumber(const Json& value, int number) {
  constexpr std::string_view kMark = "{n}";
  std::string text = value.dump();
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
    text.replace(at, kMark.size(), std::to_string(number));
  }
  return Json::parse(text);
}

bool isEasing(const std::string& name) {
  for (const std::string curve : {"sine", "quad", "circle", "back", "bounce", "elastic"}) {
    if (name == curve + "In" || name == curve + "Out" || name == curve + "InOut") return true;
  }
  return name == "linear" || name == "step";
}

// The caller has already checked the property's name, so what is left at the end is "move". Its y
// changes sign, as sources count down and the engine up.
Point poseValue(const std::string& property, const Json& value, const std::string& entry) {
  if (property == "scale") return asScale(value, entry);
  if (property == "rotate") return {asNumber(value, entry), 0};
  if (property == "opacity") return {asOpacity(value, entry), 0};
  const Point move = asPoint(value, entry);
  return {move.x, -move.y};
}

}  // namespace

std::vector<std::string> expandRange(const std::string& name) {
  const std::optional<Range> range = rangeIn(name);
  if (!range) return {name};
  std::vector<std::string> names;
  for (int n = range->first; n <= range->last; ++n) {
    // "a{1..2}_{1..2}" gives a1_1, a1_2, a2_1, a2_2. A rest without a range comes back as itself,
    // which ends the recursion.
    for (const std::string& rest : expandRange(range->after)) {
      names.push_back(range->before + std::to_string(n) + rest);
    }
  }
  return names;
}

std::vector<Json> expandNamed(const Json& object) {
  const bool named = object.contains("name") && object.at("name").is_string();
  const std::optional<Range> range = named ? rangeIn(object.at("name")) : std::nullopt;
  if (!range) return std::vector<Json>(1, object);
  std::vector<Json> copies;
  for (int n = range->first; n <= range->last; ++n) {
    Json copy = object;
    // The range becomes a mark as well, so `withNumber` fills the name and the other texts
    // together. A second range in the name then varies the name alone, as no "{n}" is left.
    copy["name"] = range->before + "{n}" + range->after;
    for (Json& each : expandNamed(withNumber(copy, n))) copies.push_back(std::move(each));
  }
  return copies;
}

Json readKeys(const Json& keys, double length, const std::string& entry) {
  if (keys.is_array() && keys.empty()) throw BadSource(entry, "has no keys");
  // A single value may itself be an array: the move [10, 20] starts with a number, not a key, and
  // becomes [[0, [10, 20], "step"]].
  if (!keys.is_array() || !keys[0].is_array()) return Json::array({Json::array({0, keys, "step"})});

  Json list = Json::array();
  for (const Json& key : keys) {
    const std::string where = entry + ", key " + key.dump();
    if (!key.is_array() || key.size() < 2 || key.size() > 3)
      throw BadSource(where, "is not [time, value, easing]");
    const double time = asNumber(key[0], where);
    if (time < 0 || time > length) throw BadSource(where, "lies beyond the length " + Json(length).dump());
    // Times must rise strictly; two keys at one time are a fault.
    if (!list.empty() && time <= list.back()[0].get<double>()) throw BadSource(where, "is out of order");
    const std::string easing = key.size() == 3 ? asText(key[2], where) : kDefaultEasing;
    if (!isEasing(easing)) throw BadSource(where, "there is no such easing");
    list.push_back(Json::array({time, key[1], easing}));
  }
  return list;
}

Json bakePoseTracks(const Json& properties, double length, const std::string& entry) {
  checkFields(properties, {"move", "rotate", "scale", "opacity"}, entry);
  Json tracks = Json::object();
  for (const auto& [property, keys] : properties.items()) {
    const std::string where = entry + ", " + property;
    for (const Json& key : readKeys(keys, length, where)) {
      const Point value = poseValue(property, key[1], where);
      // The first push turns the missing entry into an array. `readKeys` returns at least one key,
      // so each property gets its track.
      tracks[property].push_back(Json::array({key[0], value.x, value.y, key[2]}));
    }
  }
  return tracks;
}

}  // namespace bake
