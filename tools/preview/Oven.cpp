/*
 * Bakes sources into the build's resources, skipping those whose stamp is newer than all that was
 * read for them. The constructor takes a lock that is held as long as the oven lives, so
 * everything that uses the baked files should happen within that time. `bakeSheetsAndFonts` goes
 * through `bake`, while `bakeText` bakes every time.
 */
#include "tools/preview/Oven.h"

#include <sys/file.h>

#include <fstream>

#include "tools/bake/Bakers.h"

namespace preview {
namespace {

// Beside a stamp lies a Make rule: the stamp, then all that was read for it.
bool isFresh(const fs::path& stamp) {
  std::ifstream rule(stamp.string() + ".d");
  std::string input;
  // This reads away the rule's first word, the stamp itself. A missing rule counts as stale.
  if (!fs::exists(stamp) || !(rule >> input)) return false;
  while (rule >> input) {
    if (!fs::exists(input) || fs::last_write_time(input) > fs::last_write_time(stamp)) return false;
  }
  return true;
}

}  // namespace

Oven::Oven(fs::path assets, const fs::path& build)
    : assets_(std::move(assets)),
      resources_(build / "resources"),
      stamps_(build / "baked"),
      lock_(std::fopen((build / "preview.lock").c_str(), "w"), std::fclose) {
  fs::create_directories(stamps_);
  if (lock_) flock(fileno(lock_.get()), LOCK_EX);
}

void Oven::bakeSheetsAndFonts() const {
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(assets_)) {
    const std::string source = file.path().lexically_relative(assets_);
    if (!source.ends_with(".svg") && !source.ends_with(".font.json")) continue;
    try {
      bake(source);
    } catch (const std::runtime_error& fault) {
      std::fprintf(stderr, "not baked: %s\n", fault.what());
    }
  }
}

void Oven::bake(const fs::path& source) const {
  // The ending is added to the whole name, as in "menu.svg.stamp", so sources that differ only in
  // their ending keep separate stamps.
  const fs::path stamp = (stamps_ / source).concat(".stamp");
  if (isFresh(stamp)) return;
  try {
    bake::Job run = job(source);
    bake::bakeSource(run);
    // Reached only when the baking went well, so a bad source stays stale and is tried again.
    run.commit(stamp);
  } catch (const std::exception& fault) {
    throw bake::BadSource(source.string(), fault.what());
  }
}

void Oven::bakeText(const std::string& name, const std::string& text) const {
  const fs::path source = stamps_ / name;
  // The unnamed stream closes at the end of this statement, so the text is on file before the job
  // reads it.
  std::ofstream(source) << text;
  bake::Job run = job(source);
  bake::bakeSource(run);
  run.commit(source.string() + ".stamp");
}

}  // namespace preview
