/*
 * Gathers one run in memory and puts it on disk at the end. Reading a file records it as an input,
 * `write` only collects bytes under a name, and `commit` turns both into files. A fault thrown
 * before `commit` therefore leaves the earlier outputs and their stamp as they were.
 */
#include "tools/bake/Job.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bake {
namespace {

// Writes beside the target and then renames, so a write that fails midway leaves a stray ".part"
// and not a torn `file`.
void replaceFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  const fs::path draft = file.string() + ".part";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closed before the check, because buffered bytes may fail to reach the disk only now.
  out.close();
  if (!out) throw BadSource(file.string(), "cannot be written");
  fs::rename(draft, file);
}

std::string escapedForMake(const fs::path& path) {
  std::string text;
  for (const char c : path.string()) {
    if (c == ' ' || c == '#') text += '\\';
    text += c;
  }
  return text;
}

}  // namespace

Job::Job(fs::path source, fs::path assets, fs::path resources)
    : source_(std::move(source)), assets_(std::move(assets)), resources_(std::move(resources)) {}

// From "ui/menu.json", "../a.png" gives "a.png" and "/b.png" gives "b.png".
fs::path Job::locate(const std::string& name, const fs::path& from) {
  return (name.starts_with('/') ? fs::path(name.substr(1)) : from.parent_path() / name).lexically_normal();
}

std::string Job::read(const fs::path& file) {
  std::ifstream in(assets_ / file, std::ios::binary);
  if (!in) throw BadSource(file.string(), "cannot be read");
  dependOn(file);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Json Job::readJson(const fs::path& file) {
  // Left alone, the parser would keep only the last of two fields with one name.
  std::vector<std::set<std::string>> fields;
  // Keeps one set for each object still open, the innermost last: {"a": {"x": 1}, "b": {"x": 2}}
  // passes, since the two "x" land in different sets.
  const auto rejectRepeats = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) fields.emplace_back();
    if (event == Json::parse_event_t::object_end) fields.pop_back();
    if (event == Json::parse_event_t::key && !fields.back().insert(parsed.get<std::string>()).second) {
      throw BadSource(file.string(), "the field " + parsed.dump() + " is there twice");
    }
    return true;
  };
  try {
    return Json::parse(read(file), rejectRepeats, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    throw BadSource(file.string(), error.what());
  }
}

void Job::dependOn(const fs::path& file) {
  // One spelling for each file, so reading it twice lists it once.
  inputs_.insert(fs::absolute(assets_ / file).lexically_normal());
}

void Job::write(const std::string& file, std::string bytes) {
  // Normalised before the check, so "a/../../b" shows itself as "../b" and is refused.
  const fs::path path = fs::path(file).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") {
    throw BadSource(file, "is not a path inside the resources");
  }
  if (!outputs_.emplace(file, std::move(bytes)).second) throw BadSource(file, "is baked twice");
}

void Job::commit(const fs::path& stamp) const {
  // Goes first, so a commit that fails halfway leaves no stamp of an earlier run beside mixed
  // outputs.
  fs::remove(stamp);
  for (const auto& [file, bytes] : outputs_) replaceFile(resources_ / file, bytes);

  std::string rule = escapedForMake(stamp) + ":";
  for (const fs::path& input : inputs_) rule += " " + escapedForMake(input);
  replaceFile(stamp.string() + ".d", rule + "\n");
  replaceFile(stamp, "");
}

}  // namespace bake
