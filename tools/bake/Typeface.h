// The outlines and measures of a TrueType font at one size, in pixels with y down from the baseline.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bake {

class Typeface final {
 public:
  struct Glyph {
    std::string path;  // as an SVG writes one; empty for a blank
    double advance = 0;
  };

  // `bytes` is the content of the file `name`. Throws `BadSource` when that is no font.
  Typeface(const std::string& name, std::string bytes, double size);

  double ascent() const;
  double descent() const;
  std::optional<Glyph> glyph(char32_t character) const;

 private:
  std::string bytes_;
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  FT_FaceRec_* face_ = nullptr;  // freed with the library
  double pixelsPerUnit_ = 0;
};

}  // namespace bake
