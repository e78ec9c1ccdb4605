/*
 * Opens a font from memory with FreeType and writes its glyphs as SVG paths. The constructor fixes
 * one factor from font units to pixels. `glyph` loads outlines unscaled and has the callbacks
 * apply that factor through a `Pen`. FreeType reads `bytes_` for as long as the face lives, so
 * that member has to outlast `library_`.
 */
#include "tools/bake/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "tools/bake/Job.h"

namespace bake {
namespace {

struct Pen {
  double scale = 1;
  std::string path;
};

template <char Command, typename... Points>
int draw(void* user, Points... points) {
  Pen& pen = *static_cast<Pen*>(user);
  // A move begins a new contour, so the one before is closed first. `glyph` closes the last.
  if (Command == 'M' && !pen.path.empty()) pen.path += 'Z';
  pen.path += Command;
  for (const FT_Vector* point : {points...}) {
    // Fonts count y upwards, SVG downwards. At a scale of 0.01 the point (500, 700) becomes 5, -7.
    pen.path += std::to_string(point->x * pen.scale) + ' ' + std::to_string(-point->y * pen.scale) + ' ';
  }
  // Anything but zero would stop the decomposition.
  return 0;
}

const FT_Outline_Funcs kOutlineToPath = {
    .move_to = [](auto to, void* pen) { return draw<'M'>(pen, to); },
    .line_to = [](auto to, void* pen) { return draw<'L'>(pen, to); },
    .conic_to = [](auto control, auto to, void* pen) { return draw<'Q'>(pen, control, to); },
    .cubic_to = [](auto first, auto second, auto to, void* pen) { return draw<'C'>(pen, first, second, to); },
    .shift = 0,
    .delta = 0,
};

FT_Library openLibrary() {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  return library;
}

}  // namespace

Typeface::Typeface(const std::string& name, std::string bytes, double size)
    : bytes_(std::move(bytes)), library_(openLibrary(), FT_Done_FreeType) {
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
  if (FT_New_Memory_Face(library_.get(), data, static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0 ||
      !FT_IS_SCALABLE(face_)) {
    throw BadSource(name, "is no TrueType font");
  }
  // At size 32, a font of 2048 units gives 1/64 pixel for a unit.
  pixelsPerUnit_ = size / face_->units_per_EM;
}

double Typeface::ascent() const {
  return face_->ascender * pixelsPerUnit_;
}

double Typeface::descent() const {
  return -face_->descender * pixelsPerUnit_;
}

std::optional<Typeface::Glyph> Typeface::glyph(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(face_, character);
  // Index 0 is the font's sign for a missing character, which must not pass for a glyph.
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return {};
  Pen pen{.scale = pixelsPerUnit_, .path = {}};
  FT_Outline_Decompose(&face_->glyph->outline, &kOutlineToPath, &pen);
  if (!pen.path.empty()) pen.path += 'Z';
  return Glyph{pen.path, face_->glyph->advance.x * pixelsPerUnit_};
}

}  // namespace bake
