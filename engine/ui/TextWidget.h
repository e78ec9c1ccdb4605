// The base of the widgets that show a label, in the widget's colour. One is as large as its text until it is
// given a size; then its lines wrap within that, and stand in the middle of its height. Without its font
// (which is logged) it keeps its text but shows none, so that the screen around it still works.
#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextWidget : public Widget {
 public:
  TextWidget(Ref<Label> label, std::string text)
      : label_(std::move(label)), textWithoutFont_(std::move(text)) {}

  bool init() override;

  const std::string& text() const { return label_ ? label_->text() : textWithoutFont_; }
  void setText(std::string text);
  // Lines are centred at first.
  void setAlign(TextAlign align) {
    if (label_) label_->setAlign(align);
  }
  void setContentSize(Size size) override;

 protected:
  void setFont(Ref<Font> font);
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  void fitLabel() {
    if (label_) Widget::setContentSize(label_->contentSize());
  }

  Ref<Label> label_;  // no child, so that the widget's children are all its owner's
  std::string textWithoutFont_;
};

}  // namespace engine
