// Pixels in memory: premultiplied RGBA, the top row first. Safe on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Memory.h"

namespace engine {

// A picture lives only until it is drawn into a texture.
using Pixels = std::vector<Color, memory::Passing<Color>>;

struct Image {
  int width = 0;
  int height = 0;
  Pixels pixels;

  // A file that is missing or damaged is logged.
  static std::optional<Image> load(const std::string& path);

  // The bytes of a PNG file of these pixels, as they are; empty on failure.
  std::string toPng() const;

  Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
