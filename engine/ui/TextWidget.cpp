/*
 * Sizes the widget by its label: a change of text, font or box goes to the label first, and the
 * widget then takes the size that the label measures.
 */
#include "engine/ui/TextWidget.h"

namespace engine {

bool TextWidget::init() {
  if (!label_) return true;
  // The label is drawn with the widget's own transform, so its bottom left has to lie on the
  // widget's.
  label_->setAnchor({});
  fitLabel();
  return true;
}

void TextWidget::setText(std::string text) {
  if (!label_) {
    textWithoutFont_ = std::move(text);
    return;
  }
  label_->setText(std::move(text));
  fitLabel();
}

void TextWidget::setFont(Ref<Font> font) {
  if (!label_) return;
  label_->setFont(std::move(font));
  fitLabel();
}

void TextWidget::setContentSize(Size size) {
  if (!label_) return Widget::setContentSize(size);
  label_->setBox(size);
  fitLabel();
}

void TextWidget::draw(DrawList& list, const Transform& toWorld, float opacity) {
  if (!label_) return;
  label_->setColor(color());
  label_->visit(list, toWorld, opacity);
}

}  // namespace engine
