// A canvas with a pen. A stroke stamps the pen's picture at every point of its length, so the line is
// unbroken however far apart its ends are.
#pragma once

#include <string>

#include "Classes/EngineApi.h"
#include "engine/scene/RenderTexture.h"

enum BrushType { kBrushTypeBrush = 0, kBrushTypeEraser = 1 };

class ScrawlTexture final : public RenderTexture {
 public:
  // Empty when the texture cannot be made.
  static Ref<ScrawlTexture> create(int width, int height) {
    return make<ScrawlTexture>(Size{static_cast<float>(width), static_cast<float>(height)});
  }

  using RenderTexture::RenderTexture;

  // ---- The pen. An eraser clears its whole rectangle.

  // A new, black pen.
  void setUpPen(BrushType type, const std::string& penFile, float scale);
  void setPenColor(Color color);
  void setPenSize(float size);
  void setPenOpacity(int opacity);
  void setBrushType(BrushType type);
  BrushType getBrushType() const;

  // What `setUpPen` gives a new pen. `setBrushType` does not read them.
  Blend getPenBrushBlendFunc() const { return penBrushBlendFunc; }
  void setPenBrushBlendFunc(Blend blend) { penBrushBlendFunc = blend; }
  Blend getPenEraserBlendFunc() const { return penEraserBlendFunc; }
  void setPenEraserBlendFunc(Blend blend) { penEraserBlendFunc = blend; }

  // ---- Painting

  bool getAllowPaint() const { return allowPaint; }
  void setAllowPaint(bool allow) { allowPaint = allow; }

  // Between two world points. The last is left to the next segment of the stroke.
  void paint(Vec2 from, Vec2 to);
  // Each draws one picture, placed from the canvas's bottom left.
  void paintTexture(const std::string& file, Vec2 position);
  void paintTexture(Sprite& picture) { RenderTexture::paint(picture); }

 private:
  bool requirePen() const;

  bool allowPaint = false;
  Blend penBrushBlendFunc = kBlendOver;
  Blend penEraserBlendFunc = kBlendErase;
  Ref<Sprite> m_pPen;
};
