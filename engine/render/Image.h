// Pixels in memory: premultiplied RGBA, the top row first. Safe on any thread.
#pragma once

#include <cstddef>
#include <functional>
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

  // Told of the rows as they are decoded, top first: of none once the size is known, and then of more.
  // Meanwhile another thread may read the rows that it was told of. Should the file then turn out damaged, it
  // is told of none again before they go.
  using Progress = std::function<void(const Image& image, int rowsDone)>;

  // A file that is missing or damaged is logged.
  static std::optional<Image> load(const std::string& path, const Progress& progress = {});

  // The bytes of a PNG file of these pixels, as they are; empty on failure.
  std::string toPng() const;

  Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
