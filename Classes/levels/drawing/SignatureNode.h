// The drawing pad: a canvas, centred on the node's position, on which a finger draws.
#pragma once

#include "Classes/levels/drawing/ScrawlTexture.h"

class SignatureNode final : public Node {
 public:
  // Empty when its canvas cannot be made.
  static Ref<SignatureNode> createWithContentSize(Size size);

  bool initWithContentSize(Size size);

  Color getPenColor() const { return penColor; }
  void setPenColor(Color color);
  void setTouchEnable(bool enable) { drawTouchListener.setEnabled(enable); }
  void clear() { canvas->clear(); }

  // A new sprite of the canvas itself: later strokes show in it too.
  Ref<Sprite> getTextureSprite() const { return Sprite::createWithFrame(canvas->frame()); }

 private:
  bool initDrawNode();
  bool beginStroke(const Touch& touch);

  Ref<ScrawlTexture> canvas;
  Color penColor{0, 0, 0};
  ListenerHandle drawTouchListener;
};
