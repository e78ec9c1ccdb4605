// A full-screen layer with the widgets of a layout file and one background picture.
#pragma once

#include "Classes/libs/CFLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

class StudioLayer : public CFLayer {
 public:
  static Ref<StudioLayer> create(const std::string& file);

  // A file that cannot be loaded leaves a layer without `rootWidget`.
  bool initWithFile(const std::string& file);

  // `name` is a sprite frame's, or else a file's.
  void setBackground(const std::string& name);

  // Each wires the direct children of `parent`.
  static void setBtnClickCall(Node* parent, const Widget::TouchCallback& callback);
  static void setCheckBoxEvent(Node* parent, const CheckBox::ChangeCallback& callback);

  Widget* getUIChildByName(const std::string& name) const;

 protected:
  Layout* rootWidget = nullptr;
  Sprite* backgroundSprite = nullptr;
};
