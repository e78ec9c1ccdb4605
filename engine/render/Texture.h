// A picture that the render back end holds, and the cache of those that come from files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Loader.h"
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

  // Replaces `count` rows from row `first` on, which is 0 at the top, with `pixels`.
  virtual void replaceRows(int first, int count, const Color* pixels) = 0;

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

// It owns nothing: a texture from a file is shared by all who hold it, and goes with the last of them. So a
// picture that a closed card or a finished scene showed never stays behind to crowd the next one.
class TextureCache {
 public:
  // Shared with whoever holds it already. Empty, and logged, when the file is missing or damaged.
  Ref<Texture> load(const std::string& path);
  // The same on the loader's threads. `done` gets the textures in the order of `paths`, empty for failures.
  void loadInBackground(const std::vector<std::string>& paths,
                        std::function<void(const std::vector<Ref<Texture>>&)> done);

  // Copies the rows that the loader has decoded since the last step into their textures, so that little is
  // left to copy when a large picture is done. The director's.
  void copyDecodedRows();

  // The next load reads the file anew; those who hold the texture keep it.
  void remove(const std::string& path);
  // Forgets the files whose textures have gone.
  void purge();
  void clear();

  std::string describe() const;

 private:
  struct Decoding;

  Ref<Texture> findAlive(const std::string& path) const;
  Ref<Texture> adopt(const std::string& path, const Image& image);
  Ref<Texture> adopt(const std::string& path, Decoding& decoding);
  Ref<Decoding> decodeInBackground(const std::string& path);

  std::map<std::string, WeakRef<Texture>> entries_;
  std::map<std::string, WeakRef<Decoding>> decodings_;
  std::vector<Ref<Decoding>> unfinished_;  // in the order in which they were asked for
};

TextureCache& textures();

// A larger file takes longer to read or decode, and so the loader starts it sooner: the last to be done
// should not be a large one that started late. The file's size in bytes.
loader::Priority byFileSize(const std::string& path);

}  // namespace engine
