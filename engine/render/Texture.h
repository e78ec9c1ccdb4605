// A picture that the render back end holds, and the cache of those that come from files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct Image;

// Pictures are baked at twice the design size.
constexpr float kPixelsPerPoint = 2;

// Each back end derives its own. Texture coordinate (0, 0) is the first pixel of an image: its top left.
class Texture {
 public:
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }

  // Of all textures that are alive.
  static size_t bytesInUse();

 protected:
  // `bytes` is what the back end spends on it.
  Texture(int width, int height, size_t bytes);

 private:
  int width_;
  int height_;
  size_t bytes_;
};

class TextureCache {
 public:
  // Keeps the texture until it is purged. Empty, and logged, when the file is missing or damaged.
  Ref<Texture> load(const std::string& path);
  // The same, but the texture goes with its last user.
  Ref<Texture> borrow(const std::string& path);
  // Borrows on the loader's threads. `done` gets the textures in the order of `paths`, empty for failures.
  void borrowInBackground(const std::vector<std::string>& paths,
                          std::function<void(const std::vector<Ref<Texture>>&)> done);

  // Those who use the texture keep it.
  void remove(const std::string& path);
  void purge();
  void clear();

  std::string describe() const;

 private:
  struct Entry {
    WeakRef<Texture> texture;
    Ref<Texture> kept;
  };

  struct Decoding;

  Ref<Texture> findAlive(const std::string& path) const;
  Ref<Texture> adopt(const std::string& path, const Image& image);
  Ref<Decoding> decodeInBackground(const std::string& path);

  std::map<std::string, Entry> entries_;
  std::map<std::string, WeakRef<Decoding>> decodings_;
};

TextureCache& textures();

}  // namespace engine
