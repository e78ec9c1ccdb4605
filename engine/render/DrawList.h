// What a scene hands to the render back end: quads in world points, gathered into as few batches as possible.
// It keeps its memory from frame to frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace engine {

class Texture;
struct SpriteFrame;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;  // premultiplied
};

// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

// Each open mask has one bit of the stencil buffer.
struct Clip {
  std::optional<Rect> scissor;  // in world points
  std::uint8_t testedBits = 0;  // only pixels whose stencil, in these bits,
  std::uint8_t wantedBits = 0;  // equals these are drawn
  std::uint8_t writtenBit =
      0;  // if set, no colour is drawn: pixels with more alpha than the threshold set it
  float alphaThreshold = 0;

  bool operator==(const Clip&) const = default;
};

struct Batch {
  const Texture* texture = nullptr;  // null for plain colour
  Blend blend;
  Clip clip;
  std::uint8_t clearedBit = 0;  // a stencil bit to clear first; such a batch has no quads
  std::uint32_t firstQuad = 0;
  std::uint32_t quadCount = 0;
  Rect bounds;
  bool paired = false;  // it is drawn in one call with the batch before it
};

class DrawList {
 public:
  // A frame with more batches has its smallest neighbours paired: one call then reads two textures, which
  // costs more for each pixel.
  static constexpr int kMostDrawCalls = 16;

  DrawList();

  // Starts anew. Quads that lie wholly outside `area` are dropped.
  void reset(const Rect& area);

  // `color` is premultiplied. `region` is in texture coordinates, as in `SpriteFrame`.
  void addQuad(const Texture* texture, const Transform& toWorld, const Rect& rect, const Rect& region,
               Color color, Blend blend = {});
  void addFrame(const SpriteFrame& frame, const Transform& toWorld, Color color, Blend blend = {});

  // Each of these lasts until the `setClip` that restores the clip from before.
  Clip clip() const { return clip_; }
  void setClip(const Clip& clip) { clip_ = clip; }
  void clipTo(const Rect& world);
  // What is added between these two is the mask; what follows is drawn inside it, or outside if inverted.
  void beginMask(float alphaThreshold);
  void endMask(bool inverted);

  // Puts the quads in the order of their batches, for the back end.
  void finish();
  const Rect& area() const { return area_; }
  std::span<const Batch> batches() const { return batches_; }
  std::span<const Quad> quads() const { return quads_; }
  int drawCalls() const;

 private:
  std::uint32_t batchFor(const Texture* texture, Blend blend, const Rect& bounds);
  void noteBatchesSoFar();
  void sortQuads();
  bool pairSmallestNeighbours();

  Rect area_;
  Clip clip_;
  std::vector<Batch> batches_;
  std::vector<Quad> quads_;
  std::vector<std::uint32_t> batchOfQuad_;
  std::vector<Quad> sorted_;
  bool inOrder_ = true;
};

}  // namespace engine
