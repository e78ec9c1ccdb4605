// A picture in memory: red, green, blue and alpha, premultiplied, in rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
};

class Bitmap final {
 public:
  static constexpr int kChannels = 4;
  static constexpr int kAlpha = 3;

  Bitmap() = default;
  // All clear.
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t* pixel(int x, int y) { return bytes_.data() + offset(x, y); }
  const std::uint8_t* pixel(int x, int y) const { return bytes_.data() + offset(x, y); }

  // The least rectangle that holds every pixel that is not clear.
  PixelRect ink() const;
  Bitmap cropped(PixelRect rect) const;
  // Copies `other`, which must fit, with its top left at (x, y).
  void paste(const Bitmap& other, int x, int y);

  // Divides the alpha out of the colours, as programs other than the game expect.
  void straighten();

  // The bytes of a PNG file of these pixels, as they are.
  std::string png() const;

 private:
  std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * kChannels; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace bake
