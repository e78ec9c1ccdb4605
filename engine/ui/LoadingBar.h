// A widget that shows its picture from the left edge up to a percentage of its width.
#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

class LoadingBar final : public PictureWidget {
 public:
  static constexpr float kFull = 100;

  static Ref<LoadingBar> create() { return make<LoadingBar>(); }

  std::string_view description() const override { return "LoadingBar"; }

  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, kFull); }

 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;

 private:
  float percent_ = kFull;
};

}  // namespace engine
