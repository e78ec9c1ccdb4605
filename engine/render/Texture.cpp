#include "engine/render/Texture.h"

#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

size_t bytesOfAllTextures = 0;

}  // namespace

loader::Priority byFileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(files::fullPath(path), error);
  return error ? 0 : static_cast<loader::Priority>(bytes);
}

Texture::Texture(int width, int height, size_t bytes) : width_(width), height_(height), bytes_(bytes) {
  bytesOfAllTextures += bytes_;
}

Texture::~Texture() {
  bytesOfAllTextures -= bytes_;
}

size_t Texture::bytesInUse() {
  return bytesOfAllTextures;
}

// One file on its way through the loader, shared by all who ask for it meanwhile. While the loader decodes
// it, the rows done so far are copied into a texture of its own between steps.
struct TextureCache::Decoding {
  std::optional<Image> image;
  Ref<Texture> texture;

  // The loader's thread tells of the rows under the mutex, which the main thread holds while it copies them.
  std::mutex mutex;
  const Color* pixels = nullptr;  // which stay where they are when the image moves
  int width = 0;
  int height = 0;
  int rowsDone = 0;

  // The main thread's.
  Ref<Texture> growing;
  int rowsCopied = 0;
  bool refused = false;  // the back end could not make the texture

  void tell(const Image& image, int rows) {
    // Rows may wait for the next band rather than for a copy; only their going must wait for it.
    std::unique_lock lock(mutex, std::defer_lock);
    if (rows == 0) {
      lock.lock();
    } else if (!lock.try_lock()) {
      return;
    }
    pixels = image.pixels.data();
    width = image.width;
    height = image.height;
    rowsDone = rows;
  }

  void copyRows(int rows) {
    if (rows <= rowsCopied || refused) return;
    if (!growing) growing = renderBackend().createTexture(width, height);
    refused = !growing;
    if (refused) return;
    growing->replaceRows(rowsCopied, rows - rowsCopied, pixels + static_cast<size_t>(rowsCopied) * width);
    rowsCopied = rows;
  }

  void copyDecodedRows() {
    const std::lock_guard lock(mutex);
    copyRows(rowsDone);
  }
};

TextureCache& textures() {
  return processWide<TextureCache>();
}

Ref<Texture> TextureCache::findAlive(const std::string& path) const {
  const auto entry = entries_.find(path);
  return entry == entries_.end() ? nullptr : entry->second.lock();
}

Ref<Texture> TextureCache::adopt(const std::string& path, const Image& image) {
  if (Ref<Texture> alive = findAlive(path)) return alive;
  Ref<Texture> texture = renderBackend().createTexture(image);
  entries_[path] = texture;
  return texture;
}

Ref<Texture> TextureCache::adopt(const std::string& path, Decoding& decoding) {
  if (!decoding.growing && !decoding.refused) return adopt(path, *decoding.image);
  if (Ref<Texture> alive = findAlive(path)) return alive;
  decoding.copyRows(decoding.height);
  entries_[path] = decoding.growing;
  return std::move(decoding.growing);
}

Ref<Texture> TextureCache::load(const std::string& path) {
  if (Ref<Texture> alive = findAlive(path)) return alive;
  const std::optional<Image> image = Image::load(path);
  return image ? adopt(path, *image) : nullptr;
}

void TextureCache::copyDecodedRows() {
  for (const Ref<Decoding>& decoding : unfinished_) decoding->copyDecodedRows();
}

Ref<TextureCache::Decoding> TextureCache::decodeInBackground(const std::string& path) {
  if (Ref<Decoding> underWay = decodings_[path].lock()) return underWay;
  auto decoding = std::make_shared<Decoding>();
  decoding->texture = findAlive(path);
  if (decoding->texture) return decoding;

  decodings_[path] = decoding;
  unfinished_.push_back(decoding);
  loader::run(
      [decoding, path] {
        decoding->image =
            Image::load(path, [&decoding](const Image& image, int rows) { decoding->tell(image, rows); });
      },
      [this, decoding, path] {
        std::erase(unfinished_, decoding);
        if (!decoding->image) return;
        decoding->texture = adopt(path, *decoding);
        // Giving a large picture's pages back to the system takes about as long as the upload, and a
        // loader thread can do that.
        loader::run([picture = std::move(*decoding->image)]() mutable { picture = {}; }, {});
        decoding->image.reset();
      },
      byFileSize(path));
  return decoding;
}

void TextureCache::loadInBackground(const std::vector<std::string>& paths,
                                    std::function<void(const std::vector<Ref<Texture>>&)> done) {
  std::vector<Ref<Decoding>> decodings;
  for (const std::string& path : paths) decodings.push_back(decodeInBackground(path));
  // A task without work reports after all that were given before it, so this comes after the decodings.
  loader::run({}, [decodings, done = std::move(done)] {
    std::vector<Ref<Texture>> loaded;
    for (const Ref<Decoding>& decoding : decodings) loaded.push_back(decoding->texture);
    done(loaded);
  });
}

void TextureCache::remove(const std::string& path) {
  entries_.erase(path);
}

void TextureCache::purge() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
}

void TextureCache::clear() {
  entries_.clear();
  decodings_.clear();
  unfinished_.clear();
}

std::string TextureCache::describe() const {
  const auto alive = std::count_if(entries_.begin(), entries_.end(),
                                   [](const auto& entry) { return !entry.second.expired(); });
  return formatText("%td textures from files, %.1f MiB in all", alive, Texture::bytesInUse() / 1048576.0);
}

}  // namespace engine
