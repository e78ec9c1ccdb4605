// The short show after a photo: the screen dims, and the picture comes up as a print, tilts, rests and flies
// away. Nothing under it can be touched meanwhile.
#pragma once

#include "Classes/EngineApi.h"

class ScreenShotDoneLayer final : public Layer {
 public:
  static Ref<ScreenShotDoneLayer> create() { return make<ScreenShotDoneLayer>(); }

  bool init() override;

  // Ends with `dismiss`.
  void show(const Ref<Sprite>& picture);
  // Fades out, reports, and removes the overlay.
  void dismiss();

  Callback<void()> dismissedCallback;

 private:
  Ref<ColorLayer> dimLayer = ColorLayer::create({0, 0, 0, 120});
};
