// An SVG document, parsed once and drawn by librsvg.
#pragma once

#include <memory>
#include <string>

#include "tools/bake/Bitmap.h"
#include "tools/bake/Pieces.h"

namespace bake {

class Svg final {
 public:
  // Throws `BadSource` when `text` is no SVG.
  explicit Svg(const std::string& text);

  // Fits the document's view box into a picture of this size; without one, a unit is a pixel.
  // Draws only the element `id`, if that is given.
  Bitmap render(int width, int height, const std::string& id = {}) const;

  // The bounds of an element's fills and strokes, in a document without a view box. Filters may reach
  // further.
  Box bounds(const std::string& id) const;

 private:
  std::unique_ptr<void, void (*)(void*)> handle_;
};

}  // namespace bake
