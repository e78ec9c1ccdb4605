// The pictures and measures of a font's characters, in points. Labels with the same font share it.
#pragma once

#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

class Font {
 public:
  struct Glyph {
    SpriteFrame picture;  // its ink counts from the pen's place at the top of the line
    float advance = 0;
  };

  // Each is empty, and logged, when the file is missing or damaged.
  static Ref<Font> loadBitmap(const std::string& file);
  static Ref<Font> loadTrueType(const std::string& file, float size);

  virtual ~Font() = default;

  float lineHeight() const { return lineHeight_; }
  // Null when the font has no such character. It lives as long as the font.
  virtual const Glyph* glyph(char32_t character);

 protected:
  // `pixels` is the picture's place on its page and `offset` its top left from the pen, both with y down.
  void addGlyph(char32_t character, const Ref<Texture>& page, const Rect& pixels, Vec2 offset,
                float advancePixels);
  void setLineHeight(float pixels);

 private:
  std::map<char32_t, Glyph> glyphs_;
  float lineHeight_ = 0;
};

}  // namespace engine
