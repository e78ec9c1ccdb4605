/*
 * Holds the pixel work between drawing and saving: finding what is painted, cutting, pasting and
 * encoding. Rows lie one after another without gaps, which the copying by rows and the PNG encoder
 * both rely on. Coordinates are not checked here.
 */
#include "tools/bake/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

// `offset(0, height)` is the size in bytes, and it reads `width_`, so that member must stay
// declared before `bytes_`.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), bytes_(offset(0, height)) {}

// Starts with the edges crossed over and widens them row by row.
PixelRect Bitmap::ink() const {
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    int first = 0;
    while (first < width_ && pixel(first, y)[kAlpha] == 0) ++first;
    if (first == width_) continue;
    // The row is known to hold a pixel that isn't clear, so this scan from the right stops by
    // itself.
    int end = width_;
    while (pixel(end - 1, y)[kAlpha] == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // `right` is still 0 only if no row had ink; the crossed edges would then give a negative size.
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// `rect` must lie within the bitmap.
Bitmap Bitmap::cropped(PixelRect rect) const {
  Bitmap part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    std::copy_n(pixel(rect.x, rect.y + y), rect.width * kChannels, part.pixel(0, y));
  }
  return part;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) {
    std::copy_n(other.pixel(0, row), other.width_ * kChannels, pixel(x, y + row));
  }
}

void Bitmap::straighten() {
  for (auto color = bytes_.begin(); color != bytes_.end(); color += kChannels) {
    const int alpha = color[kAlpha];
    if (alpha == 0) continue;
    // Half the alpha is added to round: 20 at an alpha of 51 gives (5100 + 25) / 51 = 100. A
    // colour above its alpha is held at 255.
    for (int i = 0; i < kAlpha; ++i) color[i] = std::min((color[i] * 255 + alpha / 2) / alpha, 255);
  }
}

std::string Bitmap::png() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound; the encoder sets `size` to the bytes it really wrote, and the string is cut to
  // that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, bytes_.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
  }
  file.resize(size);
  return file;
}

}  // namespace bake
