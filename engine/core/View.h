// The frame that the game is shown in, in pixels, and the world of points that is fitted into it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
  NoBorder,  // fills the frame, and cuts off what does not fit
  ShowAll,   // shows all of the design resolution, between bars if need be
};

class View {
 public:
  Size frameSize() const { return frameSize_; }
  // Until a design resolution is set, a point is a pixel.
  void setFrameSize(Size pixels);
  void setDesignResolution(Size points, ResolutionPolicy policy);

  Size designResolution() const { return designResolution_; }
  Size visibleSize() const { return visible_.size; }
  Vec2 visibleOrigin() const { return visible_.origin; }
  Rect visibleRect() const { return visible_; }

  // The part of the world that the whole frame covers.
  Rect frameInWorld() const { return frameInWorld_; }
  // How many of the frame's pixels a point spans.
  float pixelsPerPoint() const { return frameSize_.width / frameInWorld_.size.width; }
  // `pixel` counts from the frame's top left, as a window does.
  Vec2 toWorld(Vec2 pixel) const;

 private:
  Size frameSize_{640, 960};
  Size designResolution_ = frameSize_;
  Rect visible_{{}, frameSize_};
  Rect frameInWorld_ = visible_;
};

}  // namespace engine
