#include "engine/render/Image.h"

#include <png.h>

#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// No texture is larger. A damaged header may claim far more, which would take minutes and gigabytes to
// decode.
constexpr std::uint32_t kLongestSide = 8192;

// The size that the header claims, read before anything is decoded.
bool claimsASaneSize(std::string_view bytes) {
  constexpr size_t kWidthAt = 16;  // after the signature, the length and the name of the header chunk
  if (bytes.size() < kWidthAt + 8) return true;  // too short to be whole, as the decoder tells
  const auto side = [&](size_t at) {
    std::uint32_t value = 0;
    for (size_t index = at; index < at + 4; ++index)
      value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    return value;
  };
  return side(kWidthAt) <= kLongestSide && side(kWidthAt + 4) <= kLongestSide;
}

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
  const std::optional<memory::PassingBytes> file = files::readPassing(path);
  if (!file) return std::nullopt;
  const std::string_view bytes(file->data(), file->size());
  if (!claimsASaneSize(bytes)) {
    logBadFile(path, "not a PNG picture of a size that a texture can have");
    return std::nullopt;
  }
  // The decoder would take a file cut after its last pixels for whole.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!bytes.ends_with("IEND\xAE\x42\x60\x82") ||
      !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    logBadFile(path, "not a whole PNG picture");
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image{static_cast<int>(png.width), static_cast<int>(png.height),
              Pixels(static_cast<size_t>(png.width) * png.height)};
  // Rows of four-byte pixels have no padding.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    logBadFile(path, "not a whole PNG picture");
    return std::nullopt;
  }
  return image;
}

std::string Image::toPng() const {
  if (pixels.empty()) return {};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
