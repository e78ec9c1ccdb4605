// A picture to press, which takes a touch only where it is not (nearly) transparent.
#pragma once

#include "Classes/EngineApi.h"
#include "engine/render/Image.h"

class ShapeButton final : public Sprite {
 public:
  // Empty when the picture cannot be loaded.
  static Ref<ShapeButton> create(const std::string& file);

  // Takes the shape of the picture that it has now. Call it again after changing that.
  void initButton();

  Callback<void(ShapeButton&)> clickCallback;

 private:
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  Color colorAt(Vec2 local) const;

  Image hitImage;
  ListenerHandle touchListener;
};
