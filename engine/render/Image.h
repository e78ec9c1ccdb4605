// Pixels in memory: premultiplied RGBA, the top row first. Safe on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A picture lives only until it is drawn into a texture. When it is large, its memory has pages of its own,
// which go back to the system as soon as it is freed, and the heap keeps its room for what lives longer.
namespace picture_memory {
void* take(size_t bytes);
void give(void* data, size_t bytes);
}  // namespace picture_memory

template <class T>
struct PictureMemory {
  using value_type = T;

  PictureMemory() = default;
  template <class Other>
  explicit(false) PictureMemory(const PictureMemory<Other>& /*other*/) {}

  T* allocate(size_t count) { return static_cast<T*>(picture_memory::take(count * sizeof(T))); }
  void deallocate(T* data, size_t count) { picture_memory::give(data, count * sizeof(T)); }

  bool operator==(const PictureMemory& /*other*/) const = default;
};

using Pixels = std::vector<Color, PictureMemory<Color>>;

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
