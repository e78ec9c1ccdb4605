// One run of the baker: a source, the files read for it, and the files that it becomes.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace bake {

namespace fs = std::filesystem;

// Sources keep the order in which their author wrote them.
using Json = nlohmann::ordered_json;

// Pictures are baked at twice the design size.
constexpr int kPixelsPerPoint = 2;

// A fault in a source. The baker prints it behind the source's name.
class BadSource : public std::runtime_error {
 public:
  BadSource(const std::string& entry, const std::string& reason)
      : std::runtime_error(entry + ": " + reason) {}
};

class Job {
 public:
  // `source` is relative to `assets`.
  Job(fs::path source, fs::path assets, fs::path resources);

  const fs::path& source() const { return source_; }
  const fs::path& assets() const { return assets_; }
  const fs::path& resources() const { return resources_; }

  // A file named in the source `from`: beside it, or under the assets if the name starts with "/".
  // `from` and the result are relative to the assets.
  static fs::path locate(const std::string& name, const fs::path& from);

  // These take a path relative to the assets, or an absolute one. The source is baked again when it changes.
  std::string read(const fs::path& file);
  Json readJson(const fs::path& file);
  void dependOn(const fs::path& file);

  // Keeps `bytes` for the resource `file`. Nothing reaches the disk before `commit`.
  void write(const std::string& file, std::string bytes);

  // Puts every output in place, then the list of what was read (`stamp`.d), and last the stamp.
  void commit(const fs::path& stamp) const;

 private:
  fs::path source_;
  fs::path assets_;
  fs::path resources_;
  std::set<fs::path> inputs_;
  std::map<std::string, std::string> outputs_;
};

}  // namespace bake
