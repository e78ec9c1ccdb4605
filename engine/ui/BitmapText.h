// A widget that shows a text in a bitmap font.
#pragma once

#include "engine/ui/TextWidget.h"

namespace engine {

class BitmapText final : public TextWidget {
 public:
  // Empty when the font cannot be loaded, which is logged.
  static Ref<BitmapText> create(const std::string& text, const std::string& fontFile) {
    return make<BitmapText>(Label::createWithBitmapFont(text, fontFile));
  }

  using TextWidget::TextWidget;

  std::string_view description() const override { return "BitmapText"; }
};

}  // namespace engine
