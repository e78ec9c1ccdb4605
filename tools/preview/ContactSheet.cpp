/*
 * Fills pages with strips the way text fills lines: to the right, then down, then on to a new
 * page. `add` fixes the place of a strip at once from the cursor `x_`, `y_` and never moves it
 * later, so the order of the calls is the order on the page. Words are gathered as SVG and
 * rendered by `pages`, which then pastes the pictures over them.
 */
#include "tools/preview/ContactSheet.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "tools/bake/Svg.h"

namespace preview {
namespace {

constexpr int kTitleSize = 18;
constexpr int kCaptionSize = 14;
constexpr int kTitleHeight = 26;
constexpr int kCaptionHeight = 18;
// An estimate that reserves room for a title: "rest" takes 4 * 11 + 6 = 50 pixels.
constexpr int kLetterWidth = 11;

// The printer escapes characters such as & and <, so any name leaves the SVG well formed.
std::string textElement(const std::string& text, int x, int baseline, int size) {
  tinyxml2::XMLPrinter out;
  out.OpenElement("text");
  out.PushAttribute("x", x);
  out.PushAttribute("y", baseline);
  out.PushAttribute("font-size", size);
  out.PushText(text.c_str());
  out.CloseElement();
  return out.CStr();
}

}  // namespace

void ContactSheet::add(const std::string& title, std::vector<Cell> cells) {
  std::vector<Placed> row;
  int width = static_cast<int>(title.size()) * kLetterWidth + kGap;
  int height = kTitleHeight;
  int x = kGap;
  int y = kTitleHeight;
  for (Cell& cell : cells) {
    // The first picture of a row is placed however wide it is; otherwise one wider than the page
    // would only open empty rows.
    if (x > kGap && x + cell.picture.width() > kPageSide) std::tie(x, y) = std::pair(kGap, height);
    // Only the picture is moved out; the caption stays in `cells` for the loop further down.
    const Placed& placed = row.emplace_back(Placed{x, y, std::move(cell.picture)});
    x += placed.picture.width() + kGap;
    width = std::max(width, x);
    height = std::max(height, y + placed.picture.height() + (cell.caption.empty() ? kGap : kCaptionHeight));
  }

  if (x_ > 0 && x_ + width > kPageSide) std::tie(x_, y_) = std::pair(0, pages_.back().height);
  // A strip at the top of a page stays there even when it is too tall, since a new page would give
  // it no more room.
  if (pages_.empty() || (y_ > 0 && y_ + height > kPageSide)) {
    pages_.emplace_back();
    x_ = y_ = 0;
  }

  Page& page = pages_.back();
  page.texts += textElement(title, x_ + kGap, y_ + kTitleHeight - kGap, kTitleSize);
  for (size_t i = 0; i < row.size(); ++i) {
    const Placed& placed =
        page.pictures.emplace_back(Placed{x_ + row[i].x, y_ + row[i].y, std::move(row[i].picture)});
    // The baseline is 14 below the picture, within the 18 that were reserved for a caption.
    page.texts += textElement(cells[i].caption, placed.x, placed.y + placed.picture.height() + kCaptionSize,
                              kCaptionSize);
  }
  x_ += width;
  page.width = std::max(page.width, x_);
  page.height = std::max(page.height, y_ + height);
}

std::vector<bake::Bitmap> ContactSheet::pages() const {
  std::vector<bake::Bitmap> bitmaps;
  for (const Page& page : pages_) {
    // The texts go in as an argument, so a percent sign in a title is not read as a format.
    const bake::Svg paper(engine::formatText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold" fill="#333">)"
        R"(<rect width="100%%" height="100%%" fill="#fff"/>%s</svg>)",
        page.texts.c_str()));
    bake::Bitmap& bitmap = bitmaps.emplace_back(paper.render(page.width, page.height));
    for (const Placed& placed : page.pictures) bitmap.paste(placed.picture, placed.x, placed.y);
  }
  return bitmaps;
}

}  // namespace preview
