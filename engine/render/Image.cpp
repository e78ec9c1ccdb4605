#include "engine/render/Image.h"

#include <SDL_image.h>
#include <malloc.h>

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kOwnPagesFrom = 1 << 20;  // bytes
// No texture is larger. A damaged header may claim far more, which would take minutes and gigabytes to
// decode.
constexpr std::uint32_t kLongestSide = 8192;

// A picture lives only until it is drawn into a texture. With pages of its own, it goes back to the system
// when it is freed. Left to judge by itself, the allocator raises that bar to the largest picture freed so
// far, and then the heaps of the loader's threads keep the pictures of every scene shown.
void startDecoder() {
  static std::once_flag once;
  std::call_once(once, [] {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
    IMG_Init(IMG_INIT_PNG);
  });
}

// The size that the header claims, read before anything is decoded.
bool claimsASaneSize(const std::string& bytes) {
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

Surface decode(const std::string& bytes) {
  startDecoder();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The decoder would complain of a cut file by itself, on a line of its own.
  const bool whole = bytes.ends_with("IEND\xAE\x42\x60\x82");
  Surface surface(stream && whole ? IMG_LoadPNG_RW(stream) : nullptr, SDL_FreeSurface);
  if (stream) SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
  const std::optional<std::string> bytes = files::read(path);
  if (!bytes) return std::nullopt;
  if (!claimsASaneSize(*bytes)) {
    logBadFile(path, "not a PNG picture of a size that a texture can have");
    return std::nullopt;
  }
  const Surface surface = decode(*bytes);
  if (!surface) {
    logBadFile(path, "not a whole PNG picture");
    return std::nullopt;
  }
  // Rows of four-byte pixels have no padding.
  const auto* pixels = static_cast<const Color*>(surface->pixels);
  return Image{surface->w, surface->h, {pixels, pixels + static_cast<size_t>(surface->w) * surface->h}};
}

std::string Image::toPng() const {
  startDecoder();
  const int pitch = width * static_cast<int>(sizeof(Color));
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                           32, pitch, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || pixels.empty()) return {};

  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return bytes;
}

}  // namespace engine
