/*
 * Cuts the picture and its texture region off at the same share, so that it is uncovered and not
 * squeezed.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/render/DrawList.h"

namespace engine {

void LoadingBar::draw(DrawList& list, const Transform& toWorld, float opacity) {
  if (!picture()) return;
  const SpriteFrame& whole = *picture();
  const float edge = whole.size.width * percent_ / kFull;
  // With ink from 10 to 90 in a picture 100 wide, 50 percent gives (50 - 10) / 80 = 0.5.
  const float share = std::min((edge - whole.ink.left()) / whole.ink.size.width, 1.f);
  if (share <= 0) return;
  const auto leftOf = [share](const Rect& rect) { return Rect::between(rect.origin, rect.at({share, 1})); };
  list.addQuad(whole.texture.get(), toWorld * stretch(), leftOf(whole.ink), leftOf(whole.region),
               color().premultiplied(opacity));
}

}  // namespace engine
