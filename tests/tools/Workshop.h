// An empty folder of assets for one test, and the baker run on it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/bake/Bakers.h"

namespace bake {

// Owns its folder from construction to destruction, so it can't be copied: the first copy to go
// would delete the other's files.
class Workshop final {
 public:
  Workshop() {
    // `mkdtemp` writes the unique name over the X's, so the string must be one that can change.
    std::string folder = fs::temp_directory_path() / "velunia-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    root_ = folder;
  }
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;
  ~Workshop() {
    std::error_code ignored;
    // With an error code, a failed removal can't throw out of the destructor.
    fs::remove_all(root_, ignored);
  }

  const fs::path& root() const { return root_; }
  fs::path assets() const { return root_ / "assets"; }
  fs::path resources() const { return root_ / "resources"; }

  void write(const std::string& source, const std::string& text) const {
    fs::create_directories((assets() / source).parent_path());
    // The stream is a temporary, closed at the end of the line, so a bake that follows reads the
    // full text.
    std::ofstream(assets() / source) << text;
  }

  // The baker's complaint; empty when all went well.
  std::string bake(const std::string& source) const {
    try {
      Job job(source, assets(), resources());
      bakeSource(job);
      // Reached only if the bake threw nothing. Exceptions other than `BadSource` pass through and
      // fail the test.
      job.commit(root_ / "stamps" / source);
      return "";
    } catch (const BadSource& fault) {
      return fault.what();
    }
  }

  std::string bake(const std::string& source, const std::string& text) const {
    write(source, text);
    return bake(source);
  }

 private:
  fs::path root_;
};

}  // namespace bake
