// What draws a draw list: OpenGL ES 2, or the null back end, which only counts.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Each is empty, and logged, on failure. A picture whose pixels are still to come has undefined content
  // until its rows are replaced. A target can be drawn into, and is clear at first.
  virtual Ref<Texture> createTexture(const Image& image) = 0;
  virtual Ref<Texture> createTexture(int width, int height) = 0;
  virtual Ref<Texture> createTarget(int width, int height) = 0;

  // The list's area fills the frame, or the target.
  virtual void drawFrame(const DrawList& list) = 0;
  virtual void drawInto(Texture& target, const DrawList& list, std::optional<Color> clearTo) = 0;

  // Upright.
  virtual Image read(const Texture& target) = 0;
};

class NullBackend final : public RenderBackend {
 public:
  Ref<Texture> createTexture(const Image& image) override;
  Ref<Texture> createTexture(int width, int height) override;
  Ref<Texture> createTarget(int width, int height) override;
  void drawFrame(const DrawList& list) override { drawCalls_ = list.drawCalls(); }
  void drawInto(Texture& /*target*/, const DrawList& /*list*/, std::optional<Color> /*clearTo*/) override {}
  Image read(const Texture& target) override;

  // Of the last frame.
  int drawCalls() const { return drawCalls_; }

 private:
  int drawCalls_ = 0;
};

// The null back end until another is set, which must happen before any texture is made. Empty restores it.
RenderBackend& renderBackend();
void setRenderBackend(std::unique_ptr<RenderBackend> backend);

}  // namespace engine
