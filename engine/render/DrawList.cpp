#include "engine/render/DrawList.h"

#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

// Room for more than any scene shows, so that a shower of particles does not make the lists grow.
constexpr size_t kUsualQuads = 2048;
constexpr size_t kUsualBatches = 64;

// The quads of a frame go into memory that the driver's work has pushed out of the cache since the last
// frame, and each waits for its lines to come in. Asking for those of a later quad lets the waits overlap.
constexpr size_t kQuadsAhead = 8;

}  // namespace

DrawList::DrawList() {
  batches_.reserve(kUsualBatches);
  quads_.reserve(kUsualQuads);
  sorted_.reserve(kUsualQuads);
  batchOfQuad_.reserve(kUsualQuads);
}

void DrawList::reset(const Rect& area) {
  area_ = area;
  clip_ = {};
  batches_.clear();
  quads_.clear();
  batchOfQuad_.clear();
  inOrder_ = true;
}

void DrawList::addFrame(const SpriteFrame& frame, const Transform& toWorld, Color color, Blend blend) {
  if (frame.texture) addQuad(frame.texture.get(), toWorld, frame.ink, frame.region, color, blend);
}

void DrawList::addQuad(const Texture* texture, const Transform& toWorld, const Rect& rect, const Rect& region,
                       Color color, Blend blend) {
  if (color == kClear && blend.destination != BlendFactor::Zero) return;
  // Ahead of the bounds, which are made of the same terms, so that the compiler works them out once.
  const Vec2 corner = toWorld.apply(rect.origin);
  const Vec2 across = toWorld.xAxis * rect.size.width;
  const Vec2 up = toWorld.yAxis * rect.size.height;
  const Rect bounds = toWorld.boundsOf(rect);
  if (bounds.size.width == 0 || bounds.size.height == 0) return;
  if (!bounds.intersects(area_) || (clip_.scissor && !bounds.intersects(*clip_.scissor))) return;

  const std::uint32_t batch = batchFor(texture, blend, bounds);
  if (!inOrder_) batchOfQuad_.push_back(batch);
  if (quads_.size() + kQuadsAhead < quads_.capacity()) {
    __builtin_prefetch(quads_.data() + quads_.size() + kQuadsAhead, 1);
  }
  quads_.push_back({{{corner, region.at({0, 1}), color},
                     {corner + across, region.at({1, 1}), color},
                     {corner + up, region.at({0, 0}), color},
                     {corner + across + up, region.at({1, 0}), color}}});
}

// A quad may join an earlier batch of its kind as long as nothing drawn since lies under it.
std::uint32_t DrawList::batchFor(const Texture* texture, Blend blend, const Rect& bounds) {
  for (auto index = static_cast<std::uint32_t>(batches_.size()); index-- > 0;) {
    Batch& batch = batches_[index];
    if (batch.clearedBit) break;
    if (batch.texture == texture && batch.blend == blend && batch.clip == clip_) {
      if (inOrder_ && index + 1 < batches_.size()) noteBatchesSoFar();
      batch.bounds = batch.bounds.united(bounds);
      ++batch.quadCount;
      return index;
    }
    if (batch.bounds.intersects(bounds)) break;
  }
  batches_.push_back({.texture = texture, .blend = blend, .clip = clip_, .quadCount = 1, .bounds = bounds});
  return static_cast<std::uint32_t>(batches_.size() - 1);
}

// Until a quad joins a batch other than the last, the quads are in the order of their batches, and which
// batch each belongs to need not be written down.
void DrawList::noteBatchesSoFar() {
  for (std::uint32_t index = 0; index < batches_.size(); ++index) {
    batchOfQuad_.insert(batchOfQuad_.end(), batches_[index].quadCount, index);
  }
  inOrder_ = false;
}

void DrawList::clipTo(const Rect& world) {
  clip_.scissor = clip_.scissor ? clip_.scissor->intersected(world) : world;
}

void DrawList::beginMask(float alphaThreshold) {
  clip_.writtenBit = clip_.testedBits + 1;  // the open masks hold the lowest bits
  clip_.alphaThreshold = alphaThreshold;
  batches_.push_back({.clearedBit = clip_.writtenBit});
}

void DrawList::endMask(bool inverted) {
  clip_.testedBits |= clip_.writtenBit;
  if (!inverted) clip_.wantedBits |= clip_.writtenBit;
  clip_.writtenBit = 0;
  clip_.alphaThreshold = 0;
}

void DrawList::finish() {
  std::uint32_t next = 0;
  for (Batch& batch : batches_) {
    batch.firstQuad = next;
    next += batch.quadCount;
  }
  if (!inOrder_) sortQuads();
  while (drawCalls() > kMostDrawCalls && pairSmallestNeighbours()) continue;
}

bool DrawList::pairSmallestNeighbours() {
  const auto area = [](const Batch& batch) { return batch.bounds.size.width * batch.bounds.size.height; };
  Batch* smallest = nullptr;
  float leastArea = 0;
  for (size_t i = 1; i < batches_.size(); ++i) {
    const Batch& first = batches_[i - 1];
    Batch& second = batches_[i];
    const bool taken = first.paired || second.paired || (i + 1 < batches_.size() && batches_[i + 1].paired);
    const bool alike = first.blend == second.blend && first.clip == second.clip && !first.clip.writtenBit;
    const bool fit = first.quadCount && second.quadCount && first.quadCount + second.quadCount <= kUsualQuads;
    if (taken || !alike || !fit || (smallest && area(first) + area(second) >= leastArea)) continue;
    smallest = &second;
    leastArea = area(first) + area(second);
  }
  if (smallest) smallest->paired = true;
  return smallest != nullptr;
}

void DrawList::sortQuads() {
  sorted_.resize(quads_.size());
  for (Batch& batch : batches_) batch.quadCount = 0;
  for (size_t i = 0; i < quads_.size(); ++i) {
    Batch& batch = batches_[batchOfQuad_[i]];
    sorted_[batch.firstQuad + batch.quadCount++] = quads_[i];
  }
  quads_.swap(sorted_);
  inOrder_ = true;
}

int DrawList::drawCalls() const {
  return static_cast<int>(std::count_if(batches_.begin(), batches_.end(), [](const Batch& batch) {
    return batch.quadCount > 0 && !batch.paired;
  }));
}

}  // namespace engine
