/*
 * Keeps changed switches in memory over the values in a JSON file. Reads look at the unsaved ones
 * first and then read the file afresh; `flush` merges them into what the file holds at that
 * moment.
 */
#include "engine/files/KeyValueStore.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kIndent = 2;

std::string storePath() {
  return files::writableDirectory() + "values.json";
}

// Empty when the file is there but cannot be read.
std::optional<json> savedValues() {
  const std::string path = storePath();
  const auto bytes = files::tryRead(path);
  if (!bytes && errno == ENOENT) return json::object();
  if (!bytes) {
    logWarning("cannot read %s: %s", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  // Without exceptions, a parse error gives a discarded value, which is no object.
  json values = json::parse(*bytes, nullptr, false);
  if (values.is_object()) return values;
  logWarning("%s is damaged, and counts as empty", path.c_str());
  return json::object();
}

}  // namespace

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
  if (const auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;
  json values = savedValues().value_or(json::object());
  // A missing key is added as null to this local copy, and so gives the default.
  return values[key].is_boolean() ? values[key].get<bool>() : defaultValue;
}

bool KeyValueStore::flush() {
  auto values = savedValues();
  // Going on from an empty object would drop the stored values that merely cannot be read now.
  if (!values) return false;
  for (const auto& [key, value] : unsaved_) (*values)[key] = value;
  const std::string text = values->dump(kIndent, ' ', false, json::error_handler_t::replace);
  if (!files::writeSafely(storePath(), text + '\n')) return false;
  unsaved_.clear();
  return true;
}

KeyValueStore& keyValueStore() {
  return processWide<KeyValueStore>();
}

}  // namespace engine
