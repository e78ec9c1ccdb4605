// Brings the build's resources up to date with the sources, so that a preview needs no build before it.
#pragma once

#include <cstdio>
#include <memory>

#include "tools/bake/Job.h"

namespace preview {

namespace fs = std::filesystem;

class Oven final {
 public:
  // Waits for any other preview of this build to end, since both would write the same resources.
  Oven(fs::path assets, const fs::path& build);

  const fs::path& assets() const { return assets_; }
  const fs::path& resources() const { return resources_; }
  // For reading sources, which are relative to the assets.
  bake::Job job(const fs::path& source) const { return {source, assets_, resources_}; }

  // Bakes each sheet and font that has changed. A bad one is reported, and stops nothing yet.
  void bakeSheetsAndFonts() const;
  // Bakes the source if it has changed. Throws when it is bad.
  void bake(const fs::path& source) const;
  // Bakes a text that is no file of the assets. The ending of `name` tells its kind.
  void bakeText(const std::string& name, const std::string& text) const;

 private:
  fs::path assets_;
  fs::path resources_;
  fs::path stamps_;
  std::unique_ptr<FILE, int (*)(FILE*)> lock_;
};

}  // namespace preview
