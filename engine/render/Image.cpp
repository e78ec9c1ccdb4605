#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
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

// Rows are told of in bands of at least this many pixels, a quarter of a megabyte.
constexpr int kPixelsPerBand = 1 << 16;

// Decodes one file in memory to four bytes a pixel. A fault of the file jumps back to where the step that
// met it began, past the frames between, and so none of those holds anything that needs destroying.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes)
      : bytes_(bytes), png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &fail, &ignore)) {
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // False when the header is damaged.
  bool readHeader(int& width, int& height) {
    if (!info_ || setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, this, &read);
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    width = static_cast<int>(png_get_image_width(png_, info_));
    height = static_cast<int>(png_get_image_height(png_, info_));
    return png_get_rowbytes(png_, info_) == sizeof(Color) * width;
  }

  // False when the rows are damaged, or the end.
  bool readRows(Image& image, const Image::Progress& progress) {
    if (setjmp(png_jmpbuf(png_))) return false;
    decodeRows(image, progress);
    return true;
  }

 private:
  static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
  static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

  static void read(png_structp png, png_bytep into, size_t count) {
    auto& decoder = *static_cast<Decoder*>(png_get_io_ptr(png));
    if (count > decoder.bytes_.size() - decoder.at_) png_error(png, "the file ends too soon");
    std::memcpy(into, decoder.bytes_.data() + decoder.at_, count);
    decoder.at_ += count;
  }

  void decodeRows(Image& image, const Image::Progress& progress) {
    const auto row = [&image](int y) {
      return reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<size_t>(y) * image.width);
    };
    // Of a picture that is stored interlaced, no row is whole before the last pass.
    for (int pass = 1; pass < passes_; ++pass) {
      for (int y = 0; y < image.height; ++y) png_read_row(png_, row(y), nullptr);
    }
    const int band = std::max(1, kPixelsPerBand / image.width);
    for (int y = 0; y < image.height; ++y) {
      png_read_row(png_, row(y), nullptr);
      if (progress && (y + 1) % band == 0) progress(image, y + 1);
    }
    png_read_end(png_, nullptr);
  }

  std::string_view bytes_;
  size_t at_ = 0;
  png_structp png_;
  png_infop info_ = nullptr;
  int passes_ = 1;
};

}  // namespace

std::optional<Image> Image::load(const std::string& path, const Progress& progress) {
  const std::optional<memory::PassingBytes> file = files::readPassing(path);
  if (!file) return std::nullopt;
  const std::string_view bytes(file->data(), file->size());
  if (!claimsASaneSize(bytes)) {
    logBadFile(path, "not a PNG picture of a size that a texture can have");
    return std::nullopt;
  }
  // The decoder would take a file cut after its last pixels for whole.
  Decoder decoder(bytes);
  int width = 0;
  int height = 0;
  if (!bytes.ends_with("IEND\xAE\x42\x60\x82") || !decoder.readHeader(width, height)) {
    logBadFile(path, "not a whole PNG picture");
    return std::nullopt;
  }
  Image image{width, height, Pixels(static_cast<size_t>(width) * height)};
  if (progress) progress(image, 0);
  if (!decoder.readRows(image, progress)) {
    if (progress) progress(image, 0);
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
