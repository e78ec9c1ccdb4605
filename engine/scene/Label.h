// A node that shows a UTF-8 text in a bitmap or TrueType font, tinted by its colour. It is anchored at its
// middle, and as large as its text unless it is given a box.
#pragma once

#include "engine/scene/Font.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

class Label final : public Node {
 public:
  // Each is empty when the font cannot be loaded, which is logged.
  static Ref<Label> createWithBitmapFont(const std::string& text, const std::string& fontFile);
  static Ref<Label> createWithTrueType(const std::string& text, const std::string& fontFile, float fontSize);

  Label(std::string text, Ref<Font> font);

  bool init() override;

  const std::string& text() const { return text_; }
  // Characters that the font lacks are left out.
  void setText(std::string text);
  // An empty font is ignored.
  void setFont(Ref<Font> font);
  // Lines are centred at first.
  void setAlign(TextAlign align);
  // Lines wrap within the width, and stand in the middle of the height. A side of 0 fits the text.
  void setBox(Size box);

 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  struct Letter {
    const Font::Glyph* glyph;
    Vec2 pen;
  };

  void typeset();

  std::string text_;
  Ref<Font> font_;
  TextAlign align_ = TextAlign::Centre;
  Size box_;
  std::vector<Letter> letters_;
};

}  // namespace engine
