// The base of buttons and check boxes. Under a finger one sinks in and darkens; that is only drawn, so its
// scale, actions and touch box stay its own. Its picture stands in its middle, shrunk if it does not fit.
#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

class Pressable : public PictureWidget {
 public:
  Pressable() { setTouchEnabled(true); }

 protected:
  // The picture for the state that it is in; null for none.
  virtual const SpriteFrame* face() const = 0;

  void draw(DrawList& list, const Transform& toWorld, float opacity) override;
  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override;
  void tick(float seconds) override;
  void pressedChanged() override;

 private:
  float depth_ = 0;  // 1 when it has sunk in
};

}  // namespace engine
