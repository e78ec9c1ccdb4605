/*
 * Parses SVG text with librsvg, then measures one element or paints it through cairo. A failed
 * librsvg call ends in `reject`, which turns its error into a `BadSource`. `render` lends the
 * bitmap's own memory to cairo, so its pixels are put into RGBA order only after the drawing is
 * done.
 */
#include "tools/bake/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace bake {
namespace {

// Takes over `error` and frees it as the exception leaves, after the message has been read. A null
// error gives the fallback words.
[[noreturn]] void reject(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw BadSource("drawing", error ? error->message : "cannot be drawn");
}

// Cairo keeps a pixel as one native word, with alpha on top.
void reorderChannels(Bitmap& bitmap) {
  // One past the last row. The rows must lie without gaps, as the stride in `render` also assumes.
  std::uint8_t* const end = bitmap.pixel(0, bitmap.height());
  for (std::uint8_t* pixel = bitmap.pixel(0, 0); pixel != end; pixel += Bitmap::kChannels) {
    std::uint32_t argb = 0;
    // The word is copied out before its bytes are overwritten: 0x80402010 becomes 40 20 10 80.
    // Colours stay multiplied by alpha.
    std::memcpy(&argb, pixel, sizeof argb);
    pixel[0] = argb >> 16;
    pixel[1] = argb >> 8;
    pixel[2] = argb;
    pixel[3] = argb >> 24;
  }
}

}  // namespace

Svg::Svg(const std::string& text) : handle_(nullptr, g_object_unref) {
  GError* error = nullptr;
  handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle_) reject(error);
}

Bitmap Svg::render(int width, int height, const std::string& id) const {
  Bitmap bitmap(width, height);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(bitmap.pixel(0, 0), CAIRO_FORMAT_ARGB32, width, height,
                                          width * Bitmap::kChannels),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const std::string link = "#" + id;
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(static_cast<RsvgHandle*>(handle_.get()), canvas.get(),
                                id.empty() ? nullptr : link.c_str(), &viewport, &error)) {
    reject(error);
  }
  // Cairo may hold back drawing until this call, and the pixels are read directly next.
  cairo_surface_flush(surface.get());
  reorderChannels(bitmap);
  return bitmap;
}

Box Svg::bounds(const std::string& id) const {
  // Measuring draws as well, and every translucent group costs a picture as large as the viewport.
  const RsvgRectangle viewport{0, 0, 1, 1};
  // Without a view box this tiny viewport does not scale the result.
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(static_cast<RsvgHandle*>(handle_.get()), ("#" + id).c_str(),
                                          &viewport, &ink, nullptr, &error)) {
    reject(error);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace bake
