// A widget that shows a text in a bitmap font.
#pragma once

#include "engine/ui/TextWidget.h"

namespace engine {

class BitmapText final : public TextWidget {
 public:
  // Without its font, which is logged, it shows no text.
  static Ref<BitmapText> create(const std::string& text, const std::string& fontFile) {
    return make<BitmapText>(Label::createWithBitmapFont(text, fontFile), text);
  }

  using TextWidget::TextWidget;

  std::string_view description() const override { return "BitmapText"; }
};

}  // namespace engine
