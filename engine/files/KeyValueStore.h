// The engine's own store of named switches: a small JSON file in the writable directory.
#pragma once

#include <map>
#include <string>

namespace engine {

class KeyValueStore final {
 public:
  bool getBool(const std::string& key, bool defaultValue) const;
  // Is read back at once, but lost unless it is flushed.
  void setBool(const std::string& key, bool value) { unsaved_[key] = value; }

  // Whatever happens, the file is the old one or the new one. A damaged file is replaced, one that cannot be
  // read just now is not. A failure is logged, and the next flush tries again.
  bool flush();

 private:
  std::map<std::string, bool> unsaved_;
};

KeyValueStore& keyValueStore();

}  // namespace engine
