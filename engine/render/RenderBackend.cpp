/*
 * Makes textures that hold a size and a byte count but no pixels, and keeps the back end in use in
 * a slot that starts with the null one.
 */
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

// Counts the memory that a real back end would spend: a third more, for the smaller copies.
class NullTexture final : public Texture {
 public:
  // A 30 by 40 picture counts as 4800 bytes times 4 / 3, which is 6400.
  NullTexture(int width, int height) : Texture(width, height, sizeof(Color) * width * height * 4 / 3) {}
  void replaceRows(int /*first*/, int /*count*/, const Color* /*pixels*/) override {}
};

struct Slot {
  std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>();
};

}  // namespace

Ref<Texture> NullBackend::createTexture(const Image& image) {
  return std::make_shared<NullTexture>(image.width, image.height);
}

Ref<Texture> NullBackend::createTexture(int width, int height) {
  return std::make_shared<NullTexture>(width, height);
}

Ref<Texture> NullBackend::createTarget(int width, int height) {
  return std::make_shared<NullTexture>(width, height);
}

Image NullBackend::read(const Texture& target) {
  return {target.width(), target.height(),
          Pixels(static_cast<size_t>(target.width()) * target.height(), kClear)};
}

RenderBackend& renderBackend() {
  return *processWide<Slot>().backend;
}

// The slot is never left empty, so `renderBackend` can dereference it. The former back end is
// destroyed here, and references to it dangle.
void setRenderBackend(std::unique_ptr<RenderBackend> backend) {
  processWide<Slot>().backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

}  // namespace engine
