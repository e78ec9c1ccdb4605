// A widget that shows a text in a TrueType font. It is white until `setColor`.
#pragma once

#include "engine/ui/TextWidget.h"

namespace engine {

class Text final : public TextWidget {
 public:
  // Without its font, which is logged, it shows no text.
  static Ref<Text> create(const std::string& text, const std::string& fontFile, float fontSize) {
    return make<Text>(text, fontFile, fontSize);
  }

  Text(const std::string& text, const std::string& fontFile, float fontSize)
      : TextWidget(Label::createWithTrueType(text, fontFile, fontSize), text),
        fontFile_(fontFile),
        fontSize_(fontSize) {}

  std::string_view description() const override { return "Text"; }

  float fontSize() const { return fontSize_; }
  void setFontSize(float size) {
    fontSize_ = size;
    setFont(Font::loadTrueType(fontFile_, size));
  }

 private:
  std::string fontFile_;
  float fontSize_;
};

}  // namespace engine
