// Plays a take in the running scene and photographs it.
#pragma once

#include <optional>

#include "tools/preview/ContactSheet.h"
#include "tools/preview/Takes.h"

namespace preview {

struct Camera {
  int frames = 7;                    // of a take that moves; a prime seldom falls in step with a loop
  std::optional<float> scale;        // pixels for a point; by default a strip fits the page
  std::optional<engine::Rect> crop;  // by default the screen, or else all that a take ever covers
  std::vector<Take> backgrounds;
  engine::Color backdrop;
  bool showsBoxes = false;

  std::vector<ContactSheet::Cell> film(const Take& take) const;
};

}  // namespace preview
