/*
 * Fits the design resolution into the frame with one scale for both axes, and maps pixels through
 * the rectangle that results.
 */
#include "engine/core/View.h"

namespace engine {

void View::setFrameSize(Size pixels) {
  frameSize_ = pixels;
  setDesignResolution(pixels, ResolutionPolicy::ShowAll);
}

void View::setDesignResolution(Size points, ResolutionPolicy policy) {
  const float across = frameSize_.width / points.width;
  const float up = frameSize_.height / points.height;
  const float scale = policy == ResolutionPolicy::NoBorder ? std::max(across, up) : std::min(across, up);
  designResolution_ = points;
  // A design of 320x240 in a 640x960 frame has the ratios 2 and 4, so `ShowAll` spans 320x480
  // points and `NoBorder` 160x240.
  frameInWorld_ = Rect::around(points.centre(), frameSize_ / scale);
  visible_ = policy == ResolutionPolicy::NoBorder ? frameInWorld_ : Rect{{}, points};
}

Vec2 View::toWorld(Vec2 pixel) const {
  return frameInWorld_.at({pixel.x / frameSize_.width, 1 - pixel.y / frameSize_.height});
}

}  // namespace engine
