/*
 * Turns UTF-8 text into placed glyphs ahead of drawing. `typeset` decodes the text, breaks it into
 * lines, sizes the node and gives each letter its pen position; the setters call it again after a
 * change. `draw` only reads the result, whose glyph pointers belong to the current font, so a new
 * font needs a new typesetting before the next draw.
 */
#include "engine/scene/Label.h"

#include <bit>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

using Line = std::u32string_view;

// Leading one bits tell the bytes apart: none is ASCII, one is a follower, more start a character.
// For C3 A9 the first byte gives 3 and the follower 0x29, which make 3 * 64 + 0x29 = 0xE9.
std::u32string decodeUtf8(const std::string& text) {
  constexpr int kBitsPerFollower = 6;
  std::u32string characters;
  for (const unsigned char byte : text) {
    const int marks = std::countl_one(byte);
    const char32_t bits = byte & (0x7f >> marks);
    if (marks != 1) {
      characters += bits;
    } else if (!characters.empty()) {
      characters.back() = ((characters.back() << kBitsPerFollower) | bits) & 0x1fffff;
    }
  }
  return characters;
}

float widthOf(Line line, Font& font) {
  float width = 0;
  for (const char32_t character : line) {
    if (const Font::Glyph* glyph = font.glyph(character)) width += glyph->advance;
  }
  return width;
}

// The length of the first line: it ends at a line feed, at the last blank that fits, or within a word that is
// too long for any line.
size_t firstLineOf(Line text, Font& font, float limit) {
  const Line paragraph = text.substr(0, text.find(U'\n'));
  if (limit <= 0) return paragraph.size();
  size_t fitting = 0;
  for (float width = 0; fitting < paragraph.size(); ++fitting) {
    width += widthOf(paragraph.substr(fitting, 1), font);
    // With `ab cd` too wide at index 4, the blank at 2 ends the line. Without a blank, `rfind`
    // gives `npos` and the word is cut at `fitting`, which is at least 1 so that the text shrinks.
    if (width > limit && fitting > 0) return std::min(fitting, paragraph.rfind(U' ', fitting));
  }
  return fitting;
}

std::vector<Line> breakIntoLines(Line text, Font& font, float limit) {
  std::vector<Line> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, firstLineOf(text, font, limit)));
    text.remove_prefix(lines.back().size());
    // Blanks at a break go before the line feed does, so those that indent the next paragraph
    // stay.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(U' ')));
    if (text.starts_with(U'\n')) text.remove_prefix(1);
  }
  return lines;
}

float shareOfRoomBefore(TextAlign align) {
  if (align == TextAlign::Centre) return 0.5f;
  return align == TextAlign::Left ? 0 : 1;
}

}  // namespace

Ref<Label> Label::createWithBitmapFont(const std::string& text, const std::string& fontFile) {
  return make<Label>(text, Font::loadBitmap(fontFile));
}

Ref<Label> Label::createWithTrueType(const std::string& text, const std::string& fontFile, float fontSize) {
  return make<Label>(text, Font::loadTrueType(fontFile, fontSize));
}

Label::Label(std::string text, Ref<Font> font) : text_(std::move(text)), font_(std::move(font)) {}

bool Label::init() {
  // `typeset` uses the font unchecked, so a label must never lack one; `setFont` keeps to this
  // too.
  if (!font_) return false;
  setAnchor(kMiddle);
  typeset();
  return true;
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  typeset();
}

void Label::setFont(Ref<Font> font) {
  if (!font) return;
  font_ = std::move(font);
  typeset();
}

void Label::setAlign(TextAlign align) {
  align_ = align;
  typeset();
}

void Label::setBox(Size box) {
  box_ = box;
  typeset();
}

void Label::typeset() {
  const std::u32string characters = decodeUtf8(text_);
  const std::vector<Line> lines = breakIntoLines(characters, *font_, box_.width);
  Size needed{0, font_->lineHeight() * static_cast<float>(lines.size())};
  for (const Line line : lines) needed.width = std::max(needed.width, widthOf(line, *font_));
  const Size size{box_.width > 0 ? box_.width : needed.width, box_.height > 0 ? box_.height : needed.height};
  setContentSize(size);

  letters_.clear();
  // Starts at the top of the block of lines, which is centred in the height: 40 points of text in
  // a box of 100 start at 70 and end at 30.
  Vec2 pen{0, (size.height + needed.height) / 2};
  for (const Line line : lines) {
    pen.x = (size.width - widthOf(line, *font_)) * shareOfRoomBefore(align_);
    for (const char32_t character : line) {
      const Font::Glyph* glyph = font_->glyph(character);
      if (!glyph) continue;
      if (character != U' ') letters_.push_back({glyph, pen});
      pen.x += glyph->advance;
    }
    pen.y -= font_->lineHeight();
  }
}

void Label::draw(DrawList& list, const Transform& toWorld, float opacity) {
  const Color tint = color().premultiplied(opacity);
  for (const Letter& letter : letters_) {
    list.addFrame(letter.glyph->picture, toWorld * Transform{.offset = letter.pen}, tint);
  }
}

}  // namespace engine
