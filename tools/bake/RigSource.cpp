/*
 * Reads a rig file and lays it over the rig that it extends, giving one RigSource with names
 * spelled out and paths resolved. read() works from the base up: it loads the extended rig first,
 * then replaces or adds bones, groups and movements. Paths are resolved while the file that wrote
 * them is still known, since the merged rig no longer tells where an entry came from. Afterwards
 * boneIndex() and select() turn names into places in the merged list of bones. Those numbers hold
 * only as long as that list is left alone, so they are taken after the merge.
 */
#include "tools/bake/RigSource.h"

#include <algorithm>
#include <numeric>

#include "tools/bake/Keys.h"

namespace bake {
namespace {

std::vector<fs::path> sheetsIn(const Json& rig, const std::string& field, const fs::path& path) {
  std::vector<fs::path> sheets;
  for (const Json& written : listField(rig, field, "rig")) {
    for (const std::string& name : expandRange(asText(written, field)))
      sheets.push_back(Job::locate(name, path));
  }
  return sheets;
}

// The bones or the movements of one file, each an object with a name of its own.
std::vector<Json> namedEntries(const Json& rig, const std::string& kind) {
  std::vector<Json> entries;
  for (const Json& written : listField(rig, kind + "s", "rig")) {
    // A plain string is short for an object that has just that name.
    for (Json& entry : expandNamed(written.is_string() ? Json{{"name", written}} : written)) {
      const std::string where = kind + " number " + std::to_string(entries.size() + 1);
      const std::string name = asText(required(entry, "name", where), where);
      // Two entries of one name are an error within one file. Across files the later one replaces
      // the earlier, which replaceOrAppend and insertAfter see to.
      if (indexOfNamed(entries, name)) throw BadSource(kind + " " + name, "is there twice");
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// Leaves the list with single piece names, nulls, and objects whose "rig" is already located. A
// range among the strings becomes several displays, which shifts the indices of those after it.
void spellOutDisplays(Json& bone, const fs::path& path, const std::string& entry) {
  if (!bone.contains("displays")) return;
  Json displays = Json::array();
  for (Json display : listField(bone, "displays", entry)) {
    if (display.is_string()) {
      for (const std::string& piece : expandRange(display)) displays.push_back(piece);
      continue;
    }
    if (!display.is_null()) {
      checkFields(display, {"rig", "play"}, entry);
      display["rig"] = Job::locate(asText(required(display, "rig", entry), entry), path).string();
    }
    displays.push_back(std::move(display));
  }
  bone["displays"] = std::move(displays);
}

// A replacement takes the old entry's place and none of its fields. For movements the place
// matters, because a base has to stand before those that build on it.
void replaceOrAppend(std::vector<Json>& entries, Json entry) {
  if (const auto index = indexOfNamed(entries, entry.at("name"))) {
    entries[*index] = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

// Bones that come after the same bone keep the order in which they are written.
void insertAfter(RigSource& rig, Json bone, const std::string& entry) {
  // The old bone goes first, so that the place found below is not shifted by its removal. It also
  // means that a bone set after itself is refused, as no such bone is left.
  std::erase_if(rig.bones, [&](const Json& other) { return other.at("name") == bone.at("name"); });
  const std::string behind = asText(bone.at("after"), entry);
  auto place = rig.bones.begin() + static_cast<long>(rig.boneIndex(behind, entry + ", after")) + 1;
  while (place != rig.bones.end() && place->value("after", "") == behind) ++place;
  rig.bones.insert(place, std::move(bone));
}

void addBones(RigSource& rig, const Json& source, const fs::path& path) {
  // Handled in written order, so the bone named by "after" must come from the extended rig or
  // stand earlier in this file.
  for (Json& bone : namedEntries(source, "bone")) {
    const std::string entry = "bone " + bone.at("name").get<std::string>();
    checkFields(bone,
                {"name", "displays", "display", "pivot", "at", "centred", "scale", "rotate", "opacity",
                 "displayOpacity", "parent", "box", "z", "after"},
                entry);
    spellOutDisplays(bone, path, entry);
    if (bone.contains("after")) {
      insertAfter(rig, std::move(bone), entry);
    } else {
      replaceOrAppend(rig.bones, std::move(bone));
    }
  }
}

}  // namespace

std::optional<size_t> indexOfNamed(const std::vector<Json>& objects, const std::string& name) {
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].at("name").get_ref<const std::string&>() == name) return i;
  }
  return {};
}

RigSource RigSource::read(Job& job, const fs::path& path, std::vector<fs::path> within) {
  // `within` is handed down by value, so it holds just the path that led here. Two rigs may share
  // a base, while a rig that comes back to itself is refused.
  if (std::ranges::count(within, path) > 0) throw BadSource(path.string(), "extends or holds itself");
  within.push_back(path);
  const Json source = job.readJson(path);
  checkFields(source,
              {"file", "armature", "sheets", "frames", "origin", "extends", "bones", "groups", "movements"},
              "rig");

  RigSource rig;
  if (source.contains("extends")) {
    rig = read(job, Job::locate(asText(source.at("extends"), "extends"), path), std::move(within));
  }
  // File, armature and frames are set even when missing, so they are not inherited. Otherwise a
  // rig would write to the file of its base.
  rig.file = asText(source.value("file", Json("")), "file");
  rig.armature = asText(source.value("armature", Json("")), "armature");
  rig.frames = sheetsIn(source, "frames", path);
  // Sheets add up, with those of the base first; where two sheets share a piece id, the base's
  // piece is therefore found.
  for (const fs::path& sheet : sheetsIn(source, "sheets", path)) rig.sheets.push_back(sheet);
  if (source.contains("origin")) rig.origin = asPoint(source.at("origin"), "origin");
  addBones(rig, source, path);
  // A group of the same name replaces the base's group whole.
  rig.groups.update(objectField(source, "groups", "rig"));
  for (Json& movement : namedEntries(source, "movement")) {
    checkFields(movement, {"name", "length", "loop", "show", "base", "keys", "events"},
                "movement " + movement.at("name").get<std::string>());
    replaceOrAppend(rig.movements, std::move(movement));
  }
  return rig;
}

size_t RigSource::boneIndex(const std::string& name, const std::string& entry) const {
  const auto index = indexOfNamed(bones, name);
  if (!index) throw BadSource(entry, "there is no bone \"" + name + "\"");
  return *index;
}

std::vector<size_t> RigSource::select(const std::string& selector, const std::string& entry,
                                      size_t depth) const {
  // Groups nested without a loop go no deeper than their number. A single group that holds itself
  // passes at depths 0 and 1 and is refused at 2.
  if (depth > groups.size()) throw BadSource(entry, "the group holds itself");
  std::vector<size_t> selected;
  if (selector == "*") {
    selected.resize(bones.size());
    std::iota(selected.begin(), selected.end(), 0);
    return selected;
  }
  // Bones come in the order in which they are named, and one that is reached through two groups
  // appears twice.
  for (const std::string& name : expandRange(selector)) {
    if (!name.starts_with('@')) {
      selected.push_back(boneIndex(name, entry));
      continue;
    }
    const std::string group = name.substr(1);
    if (!groups.contains(group)) throw BadSource(entry, "there is no group \"" + group + "\"");
    const std::string where = "group " + group;
    for (const Json& member : listField(groups, group, "groups")) {
      std::ranges::copy(select(asText(member, where), where, depth + 1), std::back_inserter(selected));
    }
  }
  return selected;
}

}  // namespace bake
