/*
 * Draws the picture stretched to the widget's size, or nothing without a picture.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/DrawList.h"

namespace engine {

void ImageView::draw(DrawList& list, const Transform& toWorld, float opacity) {
  if (picture()) list.addFrame(*picture(), toWorld * stretch(), color().premultiplied(opacity));
}

}  // namespace engine
