/*
 * Turns the written movements of a rig into baked ones, in which bones and displays are numbers
 * and events stand in order of time. Each movement first becomes a Plan: a copy of its base's
 * plan, or an empty one, with its own fields laid on top. Plans keep the keys as written, so that
 * a later movement can replace single properties, and the keys are checked and baked only once the
 * plan is complete. The plans stand in the order of the rig's movements, so a movement's index
 * also finds its plan. The choices must come from the baked bones, one for each bone in the same
 * order.
 */
#include "tools/bake/RigMovements.h"

#include <algorithm>

#include "tools/bake/Keys.h"

namespace bake {
namespace {

// All that a movement hands to one that is based on it.
struct Plan {
  double length = 0;
  bool loop = false;
  // A set, so a bone that is selected twice is listed once, in rising order.
  std::set<size_t> shown;
  std::map<size_t, Json> keys;  // for each bone, its properties as they are written
};

// The plan comes in by value, so the base's own plan stays as it was. Length and loop keep the
// base's values unless they are written.
Plan planOnTopOf(Plan plan, const Json& movement, const RigSource& rig, const std::string& entry) {
  plan.length = asNumber(movement.value("length", Json(plan.length)), entry + ", length");
  if (plan.length < 0) throw BadSource(entry, "its length is negative");
  plan.loop = asFlag(movement.value("loop", Json(plan.loop)), entry + ", loop");

  const Json& keys = objectField(movement, "keys", entry);
  for (const auto& keyed : keys.items()) {
    for (const size_t bone : rig.select(keyed.key(), entry + ", keys")) {
      // Merges by property: if the base keys rotate and opacity and this movement writes rotate,
      // the whole rotate entry is replaced and opacity stays. A bone that is new to the map starts
      // as null, which update() turns into an object.
      plan.keys[bone].update(objectField(keys, keyed.key(), entry));
      plan.shown.insert(bone);
    }
  }
  // Runs after the keys, which show their bones by themselves, so "-arm" can hide a bone that has
  // keys. The entries apply in order: "*" and then "-arm" shows all bones but the arm.
  for (const Json& written : listField(movement, "show", entry)) {
    const std::string selector = asText(written, entry + ", show");
    const bool takenOut = selector.starts_with('-');
    for (const size_t bone : rig.select(selector.substr(takenOut ? 1 : 0), entry + ", show")) {
      plan.shown.insert(bone);
      if (takenOut) plan.shown.erase(bone);
    }
  }
  return plan;
}

// Takes a copy of the properties because "display" and "play" are removed once baked; what is left
// goes to bakePoseTracks. Those two need the bone's choices to resolve or check their values.
Json bakeBoneKeys(Json properties, const BoneChoices& choices, double length, const std::string& entry) {
  Json baked = Json::object();
  if (properties.contains("display")) {
    const std::string where = entry + ", display";
    for (const Json& key : readKeys(properties.at("display"), length, where)) {
      baked["display"].push_back(Json::array({key[0], choices.displayIndex(key[1], where)}));
    }
    properties.erase("display");
  }
  if (properties.contains("play")) {
    const std::string where = entry + ", play";
    for (const Json& key : readKeys(properties.at("play"), length, where)) {
      if (!choices.nestedMovements.contains(asText(key[1], where))) {
        throw BadSource(where, "no armature in this bone has the movement " + key[1].dump());
      }
      baked["play"].push_back(Json::array({key[0], key[1]}));
    }
    properties.erase("play");
  }
  baked.update(bakePoseTracks(properties, length, entry));
  return baked;
}

Json bakeEvents(const Json& movement, const RigSource& rig, double length, const std::string& entry) {
  std::vector<Json> events;
  for (const Json& event : listField(movement, "events", entry)) {
    const std::string where = entry + ", event " + event.dump();
    if (!event.is_array() || event.size() != 3) throw BadSource(where, "is not [time, bone, name]");
    const double time = asNumber(event[0], where);
    // Both ends count: with a length of 1.5, an event at 1.5 passes and one at 1.6 does not.
    if (time < 0 || time > length) throw BadSource(where, "lies beyond the length " + Json(length).dump());
    // A group or range gives one event for each bone that it selects.
    for (const size_t bone : rig.select(asText(event[1], where), where)) {
      events.push_back(Json::array({time, bone, asText(event[2], where)}));
    }
  }
  // Stable, so events at the same time keep the order in which they were written.
  std::ranges::stable_sort(events, {}, [](const Json& event) { return event[0].get<double>(); });
  return events;
}

Plan basePlan(const Json& movement, const RigSource& rig, const std::vector<Plan>& earlier,
              const std::string& entry) {
  if (!movement.contains("base")) return {};
  const auto base = indexOfNamed(rig.movements, asText(movement.at("base"), entry + ", base"));
  // Only movements that already have a plan can be a base, which also rules out loops: the third
  // movement has index 2 and may build on 0 or 1, but not on itself.
  if (!base || *base >= earlier.size()) {
    throw BadSource(entry, "there is no earlier movement " + movement.at("base").dump());
  }
  return earlier[*base];
}

}  // namespace

int BoneChoices::displayIndex(const Json& value, const std::string& entry) const {
  if (value.is_null()) return -1;
  if (value.is_number_integer() && value >= -1 && value < std::ssize(pieces)) return value;
  // The first display that fits wins, by its full written name or by the id after "#". With
  // "body#arm" and "leg", "arm" gives 0 and "leg" gives 1.
  for (int i = 0; value.is_string() && i < std::ssize(pieces); ++i) {
    const std::string name = value;
    if (pieces[i] == name || pieces[i].ends_with("#" + name)) return i;
  }
  throw BadSource(entry, "the bone has no display " + value.dump());
}

Json bakeMovements(const RigSource& rig, const std::vector<BoneChoices>& choices) {
  Json movements = Json::array();
  std::vector<Plan> plans;
  for (const Json& movement : rig.movements) {
    const std::string name = movement.at("name");
    const std::string entry = "movement " + name;
    // The base is copied out before emplace_back can move the plans. The reference is good until
    // the next movement adds its own.
    const Plan& plan =
        plans.emplace_back(planOnTopOf(basePlan(movement, rig, plans, entry), movement, rig, entry));

    Json keys = Json::array();
    for (const auto& [bone, properties] : plan.keys) {
      const std::string where = entry + ", bone " + rig.bones[bone].at("name").get<std::string>();
      keys.push_back(bakeBoneKeys(properties, choices[bone], plan.length, where));
      keys.back()["bone"] = bone;
    }
    movements.push_back({{"name", name},
                         {"length", plan.length},
                         {"loop", plan.loop},
                         {"show", plan.shown},
                         {"keys", std::move(keys)},
                         {"events", bakeEvents(movement, rig, plan.length, entry)}});
  }
  return movements;
}

}  // namespace bake
