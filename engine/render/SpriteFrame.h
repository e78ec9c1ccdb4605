// A picture as a sprite shows it, and the names under which frames can be found.
#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

struct SpriteFrame {
  std::string name;
  Ref<Texture> texture;  // empty for a box with nothing in it
  Rect region;           // in texture coordinates; its origin is the picture's top left
  Rect ink;              // where the region is drawn within `size`, in points
  Size size;

  // The whole of a texture. Each is empty when the texture is.
  static Ref<SpriteFrame> of(Ref<Texture> texture, float pixelsPerPoint);
  static Ref<SpriteFrame> load(const std::string& file);
};

// It owns nothing: a name is known for as long as someone, as a rule a loaded armature file, holds the frame.
class FrameCache {
 public:
  void add(const std::string& name, const Ref<SpriteFrame>& frame) { frames_[name] = frame; }
  // Empty when there is none; `require` also logs that.
  Ref<SpriteFrame> find(const std::string& name) const;
  Ref<SpriteFrame> require(const std::string& name) const;
  void purge();

 private:
  std::map<std::string, WeakRef<SpriteFrame>> frames_;
};

FrameCache& frames();

}  // namespace engine
