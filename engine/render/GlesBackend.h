// The render back end that draws with OpenGL ES 2: one draw call a batch.
#pragma once

#include <array>

#include "engine/render/GlWindow.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GlesTexture;

// Whole pixels, from the bottom left.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class GlesBackend final : public RenderBackend {
 public:
  // Each makes a back end the engine's, which keeps it until `setRenderBackend`, and gives null on failure.
  static GlesBackend* install(std::unique_ptr<GlWindow> window);
  // Needs no display. It also gives the director's view this frame size.
  static GlesBackend* installOffscreen(int width, int height);

  // The bias of the level of detail for a picture that is drawn from a smaller copy. It leans towards the
  // larger of two copies, as blowing one up blurs it.
  static constexpr float kSmallerCopyBias = -0.25f;

  explicit GlesBackend(std::unique_ptr<GlWindow> window);

  const GlWindow& window() const { return *window_; }

  // Where in the window the frame is drawn: at first in all of it. The rest is black.
  void setViewport(const Viewport& viewport) { viewport_ = viewport; }
  // The last frame, upright and opaque. It is gone once the window has shown it.
  Image readFrame() const;
  // Blocks until all that was asked for has been drawn.
  void waitUntilDrawn() const;

  Ref<Texture> createTexture(const Image& image) override;
  Ref<Texture> createTexture(int width, int height) override;
  Ref<Texture> createTarget(int width, int height) override;
  void drawFrame(const DrawList& list) override;
  void drawInto(Texture& target, const DrawList& list, std::optional<Color> clearTo) override;
  Image read(const Texture& target) override;

 private:
  struct Program {
    unsigned name = 0;
    int projection = -1;
    int alphaThreshold = -1;
    int bias = -1;
    std::array<float, 4> projectionSet{};  // what its uniform holds
  };

  static Program link(const char* fragmentShader);

  bool canHold(int width, int height) const;
  void bindBuffers();
  void indexQuads(std::uint32_t count);
  void draw(const DrawList& list, const Viewport& viewport, bool topRowFirst);
  void use(Program& program);
  const GlesTexture& textureOf(const Batch& batch) const;
  static void bind(int unit, const GlesTexture& texture, bool withMipmaps);
  void drawQuads(std::span<const Quad> quads, Vec2 common);
  void drawPair(const Batch& first, const Batch& second, std::span<const Quad> all, float pixelsPerPoint);
  void drawCall(const Batch& batch, std::span<const Quad> quads, float pixelsPerPoint);

  Ref<GlWindow> window_;  // its context owns the programs and the buffers
  Viewport viewport_;
  // Of the list being drawn: scale, then offset.
  std::array<float, 4> projection_{};
  Program plain_;  // for untinted pictures that share one source
  Program paint_;
  Program pair_;
  Program mask_;
  int longestSide_ = 0;
  std::uint32_t indexedQuads_ = 0;  // that the index buffer holds
  bool mipmaps_ = false;
  Ref<Texture> white_;
  std::vector<Vec2> sources_;  // for each corner: the bias of its level of detail, and its texture unit
};

}  // namespace engine
