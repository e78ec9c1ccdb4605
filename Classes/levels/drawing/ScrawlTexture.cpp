/*
 * Draws strokes by stamping one pen sprite into the render texture. The pen must be set up first:
 * its setters and paint() only log an assertion without it. Pictures painted directly need neither
 * the pen nor `allowPaint`.
 */
#include "Classes/levels/drawing/ScrawlTexture.h"

void ScrawlTexture::setUpPen(BrushType type, const std::string& penFile, float scale) {
  m_pPen = Sprite::create(penFile);
  // A failed load leaves no pen at all, since the former one has already been replaced.
  if (!m_pPen) return;
  m_pPen->setScale(scale);
  m_pPen->setBlend(type == kBrushTypeBrush ? penBrushBlendFunc : penEraserBlendFunc);
  m_pPen->setColor({0, 0, 0});
}

bool ScrawlTexture::requirePen() const {
  if (!m_pPen) logAssert("m_pPen can not be NULL.");
  return m_pPen != nullptr;
}

void ScrawlTexture::setPenColor(Color color) {
  logDebug("pColor (%d, %d, %d)", color.r, color.g, color.b);
  if (requirePen()) m_pPen->setColor(color);
}

void ScrawlTexture::setPenSize(float size) {
  if (requirePen()) m_pPen->setScale(size);
}

void ScrawlTexture::setPenOpacity(int opacity) {
  if (requirePen()) m_pPen->setOpacity(opacity);
}

void ScrawlTexture::setBrushType(BrushType type) {
  if (requirePen()) m_pPen->setBlend(type == kBrushTypeBrush ? kBlendOver : kBlendErase);
}

BrushType ScrawlTexture::getBrushType() const {
  // Having no pen counts as a brush, as does any blend other than kBlendErase.
  return m_pPen && m_pPen->blend() == kBlendErase ? kBrushTypeEraser : kBrushTypeBrush;
}

void ScrawlTexture::paint(Vec2 from, Vec2 to) {
  if (!allowPaint) return;
  if (!m_pPen) return logAssert("m_pPen should be setup first.");
  const Vec2 start = sprite().toLocal(from);
  const Vec2 way = sprite().toLocal(to) - start;
  // At least 1, so a tap with equal ends still leaves one stamp and the division below is never by
  // zero.
  const float length = std::max(way.length(), 1.f);

  // One pass for all the stamps of a segment keeps a fast swipe as cheap as a tap.
  begin();
  for (int stamp = 0; stamp < static_cast<int>(length); ++stamp) {
    // For a length of 4 the stamps fall at 0, 1/4, 1/2 and 3/4 of the way.
    m_pPen->setPosition(start + way * (static_cast<float>(stamp) / length));
    add(*m_pPen);
  }
  end();
}

void ScrawlTexture::paintTexture(const std::string& file, Vec2 position) {
  const Ref<Sprite> picture = Sprite::create(file);
  if (!picture) return;
  picture->setPosition(position);
  paintTexture(*picture);
}
