/*
 * Turns finger touches into strokes on a ScrawlTexture canvas. The factory builds the canvas
 * before it returns the node, so the inline methods that reach into the canvas may rely on it.
 */
#include "Classes/levels/drawing/SignatureNode.h"

namespace {

constexpr float kPenScale = 0.2f;
constexpr int kPenOpacity = 100;  // the stamps of a line overlap, and add up to its full colour

}  // namespace

Ref<SignatureNode> SignatureNode::createWithContentSize(Size size) {
  auto pad = std::make_shared<SignatureNode>();
  return pad->initWithContentSize(size) ? pad : nullptr;
}

bool SignatureNode::initWithContentSize(Size size) {
  setContentSize(size);
  return initDrawNode();
}

bool SignatureNode::initDrawNode() {
  // The casts drop fractions: a width of 300.8 gives a canvas 300 wide.
  canvas =
      ScrawlTexture::create(static_cast<int>(contentSize().width), static_cast<int>(contentSize().height));
  if (!canvas) return false;
  canvas->setUpPen(kBrushTypeBrush, "levels/public/solid_brush50.png", kPenScale);
  canvas->setPenColor(penColor);
  canvas->setPenOpacity(kPenOpacity);
  canvas->setAllowPaint(true);
  addChild(canvas, 1);

  // Each move paints from the previous point to the new one; equal points at the start and end
  // leave a dot, so a mere tap marks the paper too.
  drawTouchListener = canvas->listen(TouchListener{
      .onBegan = [this](const Touch& touch) { return beginStroke(touch); },
      .onMoved = [this](const Touch& touch) { canvas->paint(touch.previous, touch.location); },
      .onEnded = [this](const Touch& touch) { canvas->paint(touch.location, touch.location); }});
  return true;
}

bool SignatureNode::beginStroke(const Touch& touch) {
  // Refusing a touch that begins off the canvas leaves it to other listeners.
  if (!canvas->sprite().contains(touch.location)) return false;
  canvas->paint(touch.location, touch.location);
  return true;
}

void SignatureNode::setPenColor(Color color) {
  // Kept here as well, for getPenColor() to answer.
  penColor = color;
  canvas->setPenColor(color);
}
