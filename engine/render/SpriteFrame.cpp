/*
 * Builds frames that show a whole texture, and finds frames by name through weak references, so a
 * name whose frame has gone is the same as an unknown one.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::of(Ref<Texture> texture, float pixelsPerPoint) {
  if (!texture) return nullptr;
  // Taken before the texture is moved away below. A texture 200 pixels wide at 2 pixels a point is
  // 100 points wide.
  const Size size{texture->width() / pixelsPerPoint, texture->height() / pixelsPerPoint};
  return std::make_shared<SpriteFrame>(
      SpriteFrame{.texture = std::move(texture), .region = {{}, {1, 1}}, .ink = {{}, size}, .size = size});
}

Ref<SpriteFrame> SpriteFrame::load(const std::string& file) {
  Ref<SpriteFrame> frame = of(textures().load(file), kPixelsPerPoint);
  if (frame) frame->name = file;
  return frame;
}

FrameCache& frames() {
  return processWide<FrameCache>();
}

Ref<SpriteFrame> FrameCache::find(const std::string& name) const {
  const auto entry = frames_.find(name);
  return entry == frames_.end() ? nullptr : entry->second.lock();
}

Ref<SpriteFrame> FrameCache::require(const std::string& name) const {
  Ref<SpriteFrame> frame = find(name);
  if (!frame) logProblem("can't find sprite frame: %s", name.c_str());
  return frame;
}

// Drops dead entries only to free their room, as `find` gives null for them anyway.
void FrameCache::purge() {
  std::erase_if(frames_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace engine
