/*
 * Keeps the widget at its picture's size until `setContentSize` is called on it; after that, new
 * pictures no longer change the size.
 */
#include "engine/ui/PictureWidget.h"

namespace engine {

void PictureWidget::setPicture(Ref<SpriteFrame> picture) {
  picture_ = std::move(picture);
  // Calls the base class, because the override here would mark the size as fixed.
  if (!sizeIsFixed_) Widget::setContentSize(picture_ ? picture_->size : Size());
}

bool PictureWidget::loadFile(const std::string& file) {
  return take(SpriteFrame::load(file));
}

bool PictureWidget::loadFrame(const std::string& frameName) {
  return take(frames().require(frameName));
}

bool PictureWidget::take(Ref<SpriteFrame> picture) {
  if (!picture) return false;
  setPicture(std::move(picture));
  return true;
}

void PictureWidget::setContentSize(Size size) {
  sizeIsFixed_ = true;
  Widget::setContentSize(size);
}

// Needs a picture, whose width and height it divides by.
Transform PictureWidget::stretch() const {
  return {.xAxis = {contentSize().width / picture_->size.width, 0},
          .yAxis = {0, contentSize().height / picture_->size.height}};
}

}  // namespace engine
