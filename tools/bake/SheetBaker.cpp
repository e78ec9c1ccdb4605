// Draws each piece of a sheet by itself, crops it, and packs it into the atlas or a picture of its own.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/bake/Bakers.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Svg.h"

namespace bake {
namespace {

// Room about a piece's outline for what its filters add, in points. It grows until the ink fits.
constexpr double kFirstMargin = 6;
constexpr double kMarginGrowth = 4;
// An outline may be larger than its ink, where a clip path cuts it.
constexpr int kMaxFrameSide = 2 * kMaxPageSide;

struct Drawing {
  Box frame;  // the part of the sheet that `picture` shows
  Bitmap picture;
  PixelRect ink;
  bool done = false;
};

int toPixels(double points, double density) {
  return static_cast<int>(std::ceil(points * density));
}

Box grown(const Box& box, double margin) {
  return {std::floor(box.x - margin), std::floor(box.y - margin), std::ceil(box.width + 2 * margin) + 1,
          std::ceil(box.height + 2 * margin) + 1};
}

void checkSize(const Sheet::Entry& piece, double side, int limit) {
  if (side <= limit) return;
  throw BadSource(piece.id, "is more than " + std::to_string(kMaxPictureSide / kPixelsPerPoint) +
                                " points across; split it, or cut it with data-box");
}

bool inkReachesEdge(const Drawing& drawing) {
  const PixelRect& ink = drawing.ink;
  return ink.x == 0 || ink.y == 0 || ink.x + ink.width == drawing.picture.width() ||
         ink.y + ink.height == drawing.picture.height();
}

void draw(const Svg& svg, const Sheet::Entry& piece, Drawing& drawing) {
  const Box& frame = drawing.frame;
  checkSize(piece, std::max(frame.width, frame.height) * kPixelsPerPoint, kMaxFrameSide);
  drawing.picture =
      svg.render(toPixels(frame.width, piece.density), toPixels(frame.height, piece.density), piece.layer);
  drawing.ink = drawing.picture.ink();
  if (drawing.ink.empty()) throw BadSource(piece.id, "renders empty");
  checkSize(piece, std::max(drawing.ink.width, drawing.ink.height), kMaxPictureSide);
  drawing.done = piece.box || !inkReachesEdge(drawing);
}

// librsvg draws translucent groups on pictures as large as its viewport, and cuts them off there. So each
// piece is moved into a viewport of its own size: that is quick, and right wherever the piece lies.
std::vector<Drawing> drawPieces(Sheet& sheet) {
  const std::vector<Sheet::Entry>& pieces = sheet.pieces();
  std::vector<Drawing> drawings;
  const Svg unframed(sheet.text());
  for (const Sheet::Entry& piece : pieces) {
    drawings.push_back({.frame = piece.box ? *piece.box : unframed.bounds(piece.layer)});
  }

  for (double margin = kFirstMargin; !std::ranges::all_of(drawings, &Drawing::done);
       margin *= kMarginGrowth) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (drawings[i].done) continue;
      if (!pieces[i].box) drawings[i].frame = grown(drawings[i].frame, margin);
      sheet.frame(i, drawings[i].frame);
    }
    const Svg framed(sheet.text());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!drawings[i].done) draw(framed, pieces[i], drawings[i]);
    }
  }
  return drawings;
}

Box inkBox(const Drawing& drawing, double density) {
  const PixelRect& ink = drawing.ink;
  return {drawing.frame.x + ink.x / density, drawing.frame.y + ink.y / density, ink.width / density,
          ink.height / density};
}

Json toJson(const Box& box) {
  return {box.x, box.y, box.width, box.height};
}

}  // namespace

void bakeSheet(Job& job) {
  Sheet sheet(job, job.source());
  const std::vector<Drawing> drawings = drawPieces(sheet);

  Json pieces = Json::object();
  std::vector<Bitmap> pictures;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Sheet::Entry& piece = sheet.pieces()[i];
    const Drawing& drawing = drawings[i];
    if (piece.file.empty()) {
      const Box ink = inkBox(drawing, piece.density);
      pieces[piece.id] = {{"ink", toJson(ink)}, {"box", toJson(piece.box.value_or(ink))}};
      pictures.push_back(drawing.picture.cropped(drawing.ink));
    } else {
      Bitmap picture = piece.box ? drawing.picture : drawing.picture.cropped(drawing.ink);
      if (piece.straightAlpha) picture.straighten();
      job.write(piece.file, picture.png());
    }
  }

  const Packing packing = pack(pictures);
  auto place = packing.places.begin();
  for (Json& piece : pieces) {
    const auto& [page, pixels] = *place++;
    piece["page"] = page;
    piece["pixels"] = {pixels.x, pixels.y, pixels.width, pixels.height};
  }

  const std::string atlas = atlasOf(job.source());
  std::vector<std::string> pages;
  for (const Bitmap& page : packing.pages) {
    pages.push_back(fs::path(atlas).replace_extension(std::to_string(pages.size()) + ".png").string());
    job.write(pages.back(), page.png());
  }
  job.write(atlas, Json{{"pages", pages}, {"includes", sheet.includes()}, {"pieces", pieces}}.dump() + "\n");
}

}  // namespace bake
