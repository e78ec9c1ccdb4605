/*
 * Converts a font's measures from page pixels with y down to points with y up, and keeps the
 * glyphs by character for lookup.
 */
#include "engine/scene/Font.h"

#include "engine/render/Texture.h"

namespace engine {

const Font::Glyph* Font::glyph(char32_t character) {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? nullptr : &found->second;
}

void Font::addGlyph(char32_t character, const Ref<Texture>& page, const Rect& pixels, Vec2 offset,
                    float advancePixels) {
  const Vec2 perPixel{1.f / page->width(), 1.f / page->height()};
  // The offset runs down to the top edge, so the bottom is a height further: offset 4 and height
  // 20 give -24 pixels, 12 points below the pen.
  const Vec2 corner{offset.x, -offset.y - pixels.size.height};
  glyphs_[character] = {
      .picture = {.texture = page,
                  .region = Rect::between(pixels.origin * perPixel, pixels.at({1, 1}) * perPixel),
                  .ink = {corner / kPixelsPerPoint, pixels.size / kPixelsPerPoint}},
      .advance = advancePixels / kPixelsPerPoint};
}

void Font::setLineHeight(float pixels) {
  lineHeight_ = pixels / kPixelsPerPoint;
}

}  // namespace engine
