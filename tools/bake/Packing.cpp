/*
 * Lays pictures out in whole cells of padding and turns the cells back into pixels at the end. For
 * each page it tries many widths with stb_rect_pack and keeps the cheapest result. Pictures that
 * did not fit wait for the next page, until none is left.
 */
#include "tools/bake/Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <tuple>

#include "tools/bake/Job.h"

namespace bake {
namespace {

// Packing counts in cells as large as the padding. A page starts with a clear row and column of them, and
// each picture brings one more to its right and below it.
constexpr int kMaxCells = kMaxPageSide / kPagePadding - 1;
// In cells, so each try is 32 pixels wider than the last.
constexpr int kWidthStep = 8;

// Rounds up and adds the clear cell: 10 pixels take 3 + 1 = 4 cells. The largest picture, 4088
// pixels, takes 1022 + 1 = 1023, exactly `kMaxCells`.
int cellsFor(int pixels) {
  return (pixels + kPagePadding - 1) / kPagePadding + 1;
}

// Skips the clear first row or column: cell 0 starts at pixel 4. For a page's size it counts that
// margin in, so 1023 cells make 4096 pixels.
int pixelsAt(int cell) {
  return (cell + 1) * kPagePadding;
}

struct Attempt {
  std::vector<stbrp_rect> rects;
  int width = 0;
  int height = 0;
  // In cells. It leads the cost, so placing more area beats any saving in page size.
  int areaLeftOut = 0;

  // The second term counts the area, and a little against long, thin pages.
  auto cost() const { return std::tuple(areaLeftOut, width * height + 4 * std::max(width, height)); }
};

Attempt attempt(std::vector<stbrp_rect> rects, int width) {
  // As many nodes as the width has cells, which stb_rect_pack asks for so that it cannot run out
  // of them.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context{};
  stbrp_init_target(&context, width, kMaxCells, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Attempt result{.rects = std::move(rects)};
  for (const stbrp_rect& rect : result.rects) {
    if (rect.was_packed) {
      result.width = std::max<int>(result.width, rect.x + rect.w);
      result.height = std::max<int>(result.height, rect.y + rect.h);
    } else {
      result.areaLeftOut += rect.w * rect.h;
    }
  }
  return result;
}

Attempt bestPage(const std::vector<stbrp_rect>& rects) {
  Attempt best = attempt(rects, kMaxCells);
  // A narrower page could not hold the widest picture. `rects` must not be empty here, which the
  // loop in `pack` ensures.
  const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
  for (int width = widest; width < kMaxCells; width += kWidthStep) {
    Attempt other = attempt(rects, width);
    if (other.cost() < best.cost()) best = std::move(other);
  }
  return best;
}

}  // namespace

Packing pack(std::span<const Bitmap> pictures) {
  std::vector<stbrp_rect> waiting;
  for (const Bitmap& picture : pictures) {
    if (std::max(picture.width(), picture.height()) > kMaxPictureSide) {
      throw BadSource("picture", "is larger than a page");
    }
    // The id is the picture's index and stays with the rectangle when it waits for a later page.
    stbrp_rect rect{.id = static_cast<int>(waiting.size())};
    rect.w = cellsFor(picture.width());
    rect.h = cellsFor(picture.height());
    waiting.push_back(rect);
  }

  Packing packing;
  packing.places.resize(pictures.size());
  // Ends because every picture fits on an empty page, so each round places at least one.
  while (!waiting.empty()) {
    const Attempt best = bestPage(waiting);
    waiting.clear();
    Bitmap page(pixelsAt(best.width), pixelsAt(best.height));
    for (const stbrp_rect& rect : best.rects) {
      if (!rect.was_packed) {
        waiting.push_back(rect);
        continue;
      }
      const Bitmap& picture = pictures[rect.id];
      const PixelRect pixels{pixelsAt(rect.x), pixelsAt(rect.y), picture.width(), picture.height()};
      page.paste(picture, pixels.x, pixels.y);
      // The current page is appended only after this loop, so the count so far is its index.
      packing.places[rect.id] = {static_cast<int>(packing.pages.size()), pixels};
    }
    packing.pages.push_back(std::move(page));
  }
  return packing;
}

}  // namespace bake
