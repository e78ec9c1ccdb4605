// Lays pictures out on texture pages.
#pragma once

#include <span>
#include <vector>

#include "tools/bake/Bitmap.h"

namespace bake {

constexpr int kMaxPageSide = 4096;
// Pictures start on multiples of this and keep this far apart, so two mip levels never mix neighbours.
constexpr int kPagePadding = 4;
constexpr int kMaxPictureSide = kMaxPageSide - 2 * kPagePadding;

struct Packing {
  struct Place {
    int page = 0;
    PixelRect pixels;
  };

  std::vector<Bitmap> pages;
  std::vector<Place> places;  // one for each picture, in their order
};

// As few and as small pages as it can find. Throws `BadSource` for a picture beyond `kMaxPictureSide`.
Packing pack(std::span<const Bitmap> pictures);

}  // namespace bake
