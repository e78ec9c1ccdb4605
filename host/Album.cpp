/*
 * Writes a photo as a PNG under a name that is still free. savePhoto() first makes sure of the
 * folder and clears out old drafts, then flattens and encodes the picture, and only then picks the
 * name, so that a failure on the way leaves no new file.
 */
#include "host/Album.h"

#include <ctime>
#include <filesystem>
#include <string_view>

#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "host/Directories.h"

using namespace engine;

namespace {

void layOverWhite(Image& photo) {
  for (Color& pixel : photo.pixels) {
    const auto lit = [&](int channel) {
      // The channels are taken as already multiplied by alpha, so white adds just what alpha
      // leaves over: a clear pixel of zeros turns white, and an opaque one keeps its colour.
      return static_cast<std::uint8_t>(std::min(channel + kOpaque - pixel.a, kOpaque));
    };
    pixel = {lit(pixel.r), lit(pixel.g), lit(pixel.b)};
  }
}

constexpr std::string_view kNameStart = "Velunia_";
constexpr std::string_view kDraftEnd = ".png.tmp";

// A save that was killed leaves its draft behind; nothing else writes drafts of that name.
void removeStaleDrafts(const std::string& folder) {
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the save goes on.
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kNameStart) && name.ends_with(kDraftEnd)) files::remove(entry.path().string());
  }
}

std::string freePath(const std::string& folder) {
  const std::time_t now = wallClockMilliseconds() / 1000;
  std::tm local{};
  std::array<char, 64> name{};
  std::strftime(name.data(), name.size(), "Velunia_%Y-%m-%d_%H-%M-%S", localtime_r(&now, &local));

  const std::string stem = folder + "/" + name.data();
  std::string path = stem + ".png";
  // A second photo within the same second ends in _2.png, a third in _3.png.
  for (int number = 2; files::exists(path); ++number) path = formatText("%s_%d.png", stem.c_str(), number);
  return path;
}

}  // namespace

bool savePhoto(Image photo, const std::string& folder) {
  if (!makeWritable(folder)) return false;
  removeStaleDrafts(folder);
  layOverWhite(photo);
  const std::string png = photo.toPng();
  if (png.empty()) {
    logWarning("cannot make a PNG of the photo");
    return false;
  }
  return files::writeSafely(freePath(folder), png);
}
