// The base of the widgets that show a picture. One has its picture's size until it is given another.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

class PictureWidget : public Widget {
 public:
  const Ref<SpriteFrame>& picture() const { return picture_; }
  // An empty picture shows nothing.
  void setPicture(Ref<SpriteFrame> picture);
  // A missing file or frame is logged, and leaves the picture as it was.
  bool loadFile(const std::string& file);
  bool loadFrame(const std::string& frameName);

  void setContentSize(Size size) override;

 protected:
  // From the picture's space to the widget's, so that it fills the widget.
  Transform stretch() const;

 private:
  bool take(Ref<SpriteFrame> picture);

  Ref<SpriteFrame> picture_;
  bool sizeIsFixed_ = false;
};

}  // namespace engine
