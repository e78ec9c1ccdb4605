#include "engine/ui/TextWidget.h"

namespace engine {

bool TextWidget::init() {
  if (!label_) return false;
  label_->setAnchor({});
  fitLabel();
  return true;
}

void TextWidget::setText(std::string text) {
  label_->setText(std::move(text));
  fitLabel();
}

void TextWidget::setFont(Ref<Font> font) {
  label_->setFont(std::move(font));
  fitLabel();
}

void TextWidget::setContentSize(Size size) {
  label_->setBox(size);
  fitLabel();
}

void TextWidget::draw(DrawList& list, const Transform& toWorld, float opacity) {
  label_->setColor(color());
  label_->visit(list, toWorld, opacity);
}

}  // namespace engine
