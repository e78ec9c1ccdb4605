// The base of the widgets that show a label, in the widget's colour. One is as large as its text until it is
// given a size; then its lines wrap within that, and stand in the middle of its height.
#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextWidget : public Widget {
 public:
  explicit TextWidget(Ref<Label> label) : label_(std::move(label)) {}

  bool init() override;

  const std::string& text() const { return label_->text(); }
  void setText(std::string text);
  // Lines are centred at first.
  void setAlign(TextAlign align) { label_->setAlign(align); }
  void setContentSize(Size size) override;

 protected:
  void setFont(Ref<Font> font);
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  void fitLabel() { Widget::setContentSize(label_->contentSize()); }

  Ref<Label> label_;  // no child, so that the widget's children are all its owner's
};

}  // namespace engine
