// A widget that shows one picture, stretched to its size.
#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

class ImageView final : public PictureWidget {
 public:
  static Ref<ImageView> create() { return make<ImageView>(); }

  std::string_view description() const override { return "ImageView"; }

 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;
};

}  // namespace engine
