// Lays titled strips of captioned pictures out on pages, as many side by side as fit.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Bitmap.h"

namespace preview {

class ContactSheet final {
 public:
  // A page is larger only where one strip is.
  static constexpr int kPageSide = 1900;
  static constexpr int kGap = 6;

  struct Cell {
    std::string caption;
    bake::Bitmap picture;
  };

  // A strip that is wider than the page goes on in further rows.
  void add(const std::string& title, std::vector<Cell> cells);

  std::vector<bake::Bitmap> pages() const;

 private:
  struct Placed {
    int x = 0;
    int y = 0;
    bake::Bitmap picture;
  };

  struct Page {
    int width = 0;
    int height = 0;
    std::string texts;  // SVG elements
    std::vector<Placed> pictures;
  };

  std::vector<Page> pages_;
  int x_ = 0;  // where the next strip goes on the last page
  int y_ = 0;
};

}  // namespace preview
